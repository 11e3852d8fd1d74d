/*
 * Registers the line monitor in the main window's menu and supplies the default way to ask for a
 * save path.
 */
#include "ui/monitor/LineMonitorEntry.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

namespace {

// DRAVENT_MONITOR_SAVE_PATH names the file without asking: the end-to-end tests save so.
QString AskSavePath(QWidget* owner) {
    QString preset = qEnvironmentVariable("DRAVENT_MONITOR_SAVE_PATH");
    if (!preset.isEmpty()) return preset;
    // A cancelled dialog returns an empty string, which LineMonitorWindow::OnSave takes as "do not
    // save".
    return QFileDialog::getSaveFileName(
        owner, QCoreApplication::translate("LineMonitorEntry", "Сохранить строки монитора"),
        QCoreApplication::translate("LineMonitorEntry", "монитор.tsv"),
        QCoreApplication::translate("LineMonitorEntry", "Текст с табуляцией (*.tsv *.txt)"));
}

}  // namespace

LineMonitorLookup AddLineMonitorEntry(CDraventDlg& window, LineMonitorContext context) {
    // Must be filled before the window gets the context, as OnSave calls it without a check.
    if (!context.askSavePath) context.askSavePath = &AskSavePath;
    return window.Menu().AddWindow<LineMonitorWindow>(
        {QCoreApplication::translate("LineMonitorEntry", "Монитор линии…"),
         QKeySequence(Qt::CTRL | Qt::Key_M), "LineMonitorWindow"},
        context);
}
