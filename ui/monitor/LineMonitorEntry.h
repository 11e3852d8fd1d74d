#pragma once
// The main window's way to the line monitor: the context menu entry "Монитор линии…" with
// Ctrl+M. The first use makes the window, owned by the main window; later ones show it again.
#include "ui/monitor/LineMonitorWindow.h"

class CDraventDlg;

// Empty: the monitor takes the program's own (Qt timers, the save dialog).
LineMonitorContext WithProgramServices(LineMonitorContext context);

// The window while it exists, else nullptr.
using LineMonitorLookup = std::function<LineMonitorWindow*()>;
LineMonitorLookup AddLineMonitorEntry(CDraventDlg& window, const LineMonitorContext& context);
