/*
 * Registers the presets window with the menu and gives the main window a function that names
 * presets.
 */
#include "ui/presets/PresetsEntry.h"

#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

PresetsWindowLookup AddPresetsEntry(CDraventDlg& window, PresetBook& book,
                                    CameraSelection& selection, CameraInput& input) {
    const auto presets = window.Menu().AddWindow(
        {PresetsWindow::tr("Предустановки…"), QKeySequence(Qt::CTRL | Qt::Key_P), "PresetsWindow"},
        [&book, &selection, &input](QWidget* owner) {
            return new PresetsWindow(book, selection, input, owner);
        });
    // The selection is read at each call; the captured book and selection must outlive the
    // window's use of them.
    window.ShowPresetNames(
        [&book, &selection](int preset) { return book.NameOf(selection.Number(), preset); });
    return [presets] { return static_cast<PresetsWindow*>(presets()); };
}
