#pragma once
// "Поиск камер": a WS-Discovery search on the network, with an address to ask directly when
// multicast does not reach the camera, and the cameras that answered, each with "Добавить".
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

signals:
    // The operator picked a found camera to add.
    void Picked(const FoundCamera& camera);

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
