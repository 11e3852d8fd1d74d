/*
 * Builds a dialog's controls from a numbered template, then looks them up by control number to
 * give them icons and click handlers. BuildPanelWindow therefore has to run before the other two.
 */
#include "ui/TemplateWindow.h"

#include <QAbstractButton>

#include "res/DialogTemplates.h"
#include "ui/DialogBuilder.h"
#include "ui/PtzButton.h"

void BuildPanelWindow(QDialog* dialog, int templateNumber, WindowSystem& windows) {
    dialog->setWindowFlags(kPanelWindowFlags);
    BuildDialog(dialog, DialogTemplateByNumber(templateNumber),
                [&windows](QWidget* parent) { return new CPtzButton(windows, parent); });
}

void AssignButtonIcons(QWidget* dialog, std::initializer_list<ButtonIcons> icons) {
    for (const ButtonIcons& button : icons)
        Control<CPtzButton>(dialog, button.id)->AssignIcons(button.hotIcon, button.normalIcon);
}

void OnClicked(QDialog* dialog, int id, std::function<void()> handler) {
    // The dialog is the connection's context, so destroying it also ends the calls to handler.
    QObject::connect(Control<QAbstractButton>(dialog, id), &QAbstractButton::clicked, dialog,
                     [handler = std::move(handler)] { handler(); });
}
