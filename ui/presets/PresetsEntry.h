#pragma once
// The main window's way to the presets: the context menu entry "Предустановки…" with Ctrl+P,
// which opens the window (made at the first use, owned by the main window), and the names in
// the extended panel's preset field, both for the selected camera.
#include <functional>

#include "ui/presets/PresetsWindow.h"

class CDraventDlg;

// The window while it exists, else nullptr.
using PresetsWindowLookup = std::function<PresetsWindow*()>;
PresetsWindowLookup AddPresetsEntry(CDraventDlg& window, PresetBook& book,
                                    CameraSelection& selection, CameraInput& input);
