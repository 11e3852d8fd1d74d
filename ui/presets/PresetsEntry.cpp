#include "ui/presets/PresetsEntry.h"

#include <QPointer>
#include <memory>

#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

PresetsWindowLookup AddPresetsEntry(CDraventDlg& window, PresetBook& book,
                                    SelectedCamera& selection, CameraInput& input) {
    auto presets = std::make_shared<QPointer<PresetsWindow>>();
    window.Menu().Add({PresetsWindow::tr("Предустановки…"),
                       QKeySequence(Qt::CTRL | Qt::Key_P),
                       {},
                       [&window, &book, &selection, &input, presets] {
                           if (!*presets)
                               *presets = new PresetsWindow(book, selection, input, &window);
                           (*presets)->show();
                           (*presets)->raise();
                           (*presets)->activateWindow();
                       }});
    window.ShowPresetNames(
        [&book, &selection](int preset) { return book.NameOf(selection.Number(), preset); });
    return [presets] { return presets->data(); };
}
