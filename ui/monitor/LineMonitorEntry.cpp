#include "ui/monitor/LineMonitorEntry.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <memory>

#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"
#include "ui/QtOneShotTimer.h"

namespace {

// DRAVENT_MONITOR_SAVE_PATH names the file without asking: the end-to-end tests save so.
QString AskSavePath(QWidget* owner) {
    QString preset = qEnvironmentVariable("DRAVENT_MONITOR_SAVE_PATH");
    if (!preset.isEmpty()) return preset;
    return QFileDialog::getSaveFileName(
        owner, QCoreApplication::translate("LineMonitorEntry", "Сохранить строки монитора"),
        QCoreApplication::translate("LineMonitorEntry", "монитор.tsv"),
        QCoreApplication::translate("LineMonitorEntry", "Текст с табуляцией (*.tsv *.txt)"));
}

}  // namespace

LineMonitorContext WithProgramServices(LineMonitorContext context) {
    if (!context.makeTimer) context.makeTimer = [] { return std::make_unique<QtOneShotTimer>(); };
    if (!context.askSavePath) context.askSavePath = &AskSavePath;
    return context;
}

LineMonitorLookup AddLineMonitorEntry(CDraventDlg& window, const LineMonitorContext& context) {
    auto monitor = std::make_shared<QPointer<LineMonitorWindow>>();
    window.Menu().Add({QCoreApplication::translate("LineMonitorEntry", "Монитор линии…"),
                       QKeySequence(Qt::CTRL | Qt::Key_M),
                       {},
                       [&window, context = WithProgramServices(context), monitor] {
                           if (!*monitor) *monitor = new LineMonitorWindow(context, &window);
                           (*monitor)->show();
                           (*monitor)->raise();
                           (*monitor)->activateWindow();
                       }});
    return [monitor] { return monitor->data(); };
}
