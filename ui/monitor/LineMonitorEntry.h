#pragma once
// The main window's way to the line monitor: the context menu entry "Монитор линии…" with
// Ctrl+M (MainWindowMenu::AddWindow).
#include "ui/monitor/LineMonitorWindow.h"

class CDraventDlg;

// The window while it exists, else nullptr.
using LineMonitorLookup = std::function<LineMonitorWindow*()>;
// An empty askSavePath asks with the save dialog.
LineMonitorLookup AddLineMonitorEntry(CDraventDlg& window, LineMonitorContext context);
