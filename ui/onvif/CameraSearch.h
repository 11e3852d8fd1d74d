#pragma once
// "Поиск камер": a WS-Discovery search on the network, with an address to ask directly when
// multicast does not reach the camera, and the cameras that answered, each with "Добавить".
// From the keyboard: Enter in the address field searches, Enter on a found row adds it.
#include <QGroupBox>
#include <vector>

#include "ipcam/IpCameraControl.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CameraSearch final : public QGroupBox {
    Q_OBJECT

public:
    CameraSearch(IpCameraControl& cameras, QWidget* parent);

    // The operator starts here when no camera is listed yet.
    void FocusAddress();

signals:
    // The operator picked a found camera to add.
    void Picked(const FoundCamera& camera);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Add(const FoundCamera& camera);
    void Finish();

    IpCameraControl& cameras_;
    std::vector<FoundCamera> found_;
    bool searching_ = false;
    QLineEdit* host_;
    QPushButton* find_;
    QLabel* state_;
    QTableWidget* table_;
};
