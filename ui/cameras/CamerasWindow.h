#pragma once
// "Камеры": every camera of the panel with its number, name, kind, link and state, from the one
// set of routes; the editor of a Pelco D or P camera of the table and, for ONVIF, the IP
// cameras' editor and search. A refusal is said in the window, never in a box. A top-level
// window owned by the main window, never modal.
#include <QDialog>
#include <functional>
#include <optional>

#include "model/CameraTable.h"

class CameraRouter;
class Dispatcher;
class IpCameraControl;
class IpCamerasWindow;
class Profile;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TableCameraEditor;

struct CamerasContext {
    CameraRouter& routes;
    Dispatcher& dispatcher;  // stops a camera whose route an edit changes while it moves
    Profile& profile;        // the table's section
    // How the rules see serial ports now (the configured "ComPort" may change).
    std::function<SerialNames()> serialNames;
    IpCameraControl* ipCameras = nullptr;  // none: no ONVIF tab
};

class CamerasWindow final : public QDialog {
    Q_OBJECT

public:
    CamerasWindow(const CamerasContext& context, QWidget* owner);
    ~CamerasWindow() override;

    // The ONVIF kind's page in front (the IP cameras' own entry opens it so).
    void ShowOnvif();
    void Refresh();

private:
    QWidget* BuildTablePage();
    void OnSelected();
    void StartNew();
    void OnSave();
    void OnRemove();
    void Say(const QString& message, bool refused);
    // The table with the edited entry in place (or added), in number order.
    CameraTable Apply(const CameraTable& table, const CameraEntry& entry) const;
    void Commit(CameraTable table);

    CamerasContext context_;
    int observer_ = 0;
    // The table entry being edited (its number before the edits); nullopt: a new one.
    std::optional<int> edited_;
    QTableWidget* list_;
    QTabWidget* kinds_;
    TableCameraEditor* editor_;
    QPushButton* remove_;
    QLabel* message_;
    IpCamerasWindow* onvif_ = nullptr;
};
