#pragma once
// The extended panel "Дополнительно": presets, auto scan, auto pan and the pan limits. Opened
// modeless beside the main window by ">"; every opening is a new window that places itself
// against the main window's right edge and fades in.
#include <QString>
#include <functional>

#include "ui/DataExchange.h"
#include "ui/Translucent.h"

class Dispatcher;
class WindowSystem;
class MessageBoxes;

// The name of preset N of the selected camera; empty where it has none.
using PresetNameLookup = std::function<QString(int preset)>;

// What the extended panel uses.
struct ExtWindowContext {
    int& presetNumber;  // 1..255, kept between openings of the panel
    bool& panelShown;   // the panel is open
    Dispatcher& dispatcher;
    WindowSystem& windows;
    MessageBoxes& boxes;
    // Absent: the preset field shows no names.
    PresetNameLookup presetName{};
};

class ExtWindowDlg : public CTranslucent {
    Q_OBJECT

public:
    // owner: the main window, which sets the level and target before showing the panel.
    ExtWindowDlg(const ExtWindowContext& context, QWidget* owner);
    // Clears the panel-shown flag unless a close already did.
    ~ExtWindowDlg() override;

public slots:
    // "<<" and Enter: the number is read back first, and the panel closes only if it can be.
    void accept() override;
    // Escape: closes at once.
    void reject() override;
    // Showing keeps the panel without a default button.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void PlaceBesideMainWindow();
    void ConnectControls();
    bool DoDataExchange(ExchangeDirection direction);
    void OnPresetNumberChanged();
    // The typed number's name as the field's tooltip; none where it has no name.
    void ShowPresetName();
    void MarkClosed();

    ExtWindowContext context_;
    bool initialised_ = false;
    bool holdsShownFlag_ = true;  // this panel is the one the shown flag stands for
};
