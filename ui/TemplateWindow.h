#pragma once
// What the two translucent windows share in setting themselves up from a template: the
// always-on-top caption bar without system menu, picture buttons that are CPtzButtons, their
// icons, and click handlers bound by control number.
#include <QDialog>
#include <functional>
#include <initializer_list>

class WindowSystem;

// Caption bar only: no close, minimise or maximise box; above all windows that are not.
inline constexpr Qt::WindowFlags kPanelWindowFlags =
    Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Builds the template into the dialog with its picture buttons made as CPtzButtons.
void BuildPanelWindow(QDialog* dialog, int templateNumber, WindowSystem& windows);

struct ButtonIcons {
    int id;
    int hotIcon;
    int normalIcon;
};
// AssignIcons on each picture button of the list.
void AssignButtonIcons(QWidget* dialog, std::initializer_list<ButtonIcons> icons);

// Runs handler on every click of the button with this number.
void OnClicked(QDialog* dialog, int id, std::function<void()> handler);
