#pragma once
// "IP-камеры (ONVIF)": the cameras the device numbers drive, with their states; the editor of
// one camera ("Проверить" tries typed settings before they are kept), a certificate to confirm,
// and the search on the network. A top-level window owned by the main window, never modal.
// It knows the cameras only as IpCameraControl.
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "ipcam/IpCameraControl.h"

class CameraEditor;
class CameraSearch;
class CertificateBox;
class QLabel;
class QPushButton;
class QTableWidget;

// What the window uses.
struct IpCamerasWindowContext {
    IpCameraControl& cameras;
    // Told each new list before it goes in (the cameras' window stops what it changes while it
    // moves); none: nothing is told.
    std::function<void(const std::vector<IpCamera>&)> beforeChange = {};
};

class IpCamerasWindow final : public QDialog {
    Q_OBJECT

public:
    IpCamerasWindow(const IpCamerasWindowContext& context, QWidget* owner);

    // The list and the edited camera's state as the cameras have them now.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildList();
    QWidget* BuildState();
    void FillList();
    void OnSelected();
    void StartNew(const QString& address = {}, const QString& name = {});
    void OnSave();
    void OnRemove();
    void OnCheck();
    void OnCheckChanged(const onvif::SessionStatus& status, const onvif::CameraOffer& offer);
    void OnCameraChanged(int number);
    void ShowState(const onvif::SessionStatus& status,
                   const std::optional<onvif::CameraOffer>& offer);
    void ShowListedState();
    void ShowNumberCheck(int number);
    void Say(const QString& message, bool refused);
    const IpCamera* Listed(int number) const;
    // The first device number no camera has; nullopt when all are taken.
    std::optional<int> FirstFreeNumber() const;

    // Tells beforeChange, then hands the list over.
    void Commit(const std::vector<IpCamera>& cameras);

    IpCameraControl& cameras_;
    const std::function<void(const std::vector<IpCamera>&)> beforeChange_;
    // The listed camera being edited (its number before the edits); nullopt: a new one.
    std::optional<int> edited_;
    // A check of typed settings is shown instead of the listed camera's state.
    bool showingCheck_ = false;
    QLabel* passwordTrouble_;
    QTableWidget* list_;
    QPushButton* remove_;
    CameraEditor* editor_;
    QLabel* message_;
    QLabel* state_;
    QLabel* offer_;
    CertificateBox* certificate_;
    CameraSearch* search_;
};
