#pragma once
// The main window's way to the IP cameras: the context menu entry "IP-камеры (ONVIF)…", which
// opens the window (MainWindowMenu::AddWindow), and the lamp on the
// device number field, which shows the state of the IP camera that number selects.
#include <functional>

#include "ui/onvif/IpCamerasWindow.h"

class CDraventDlg;

// The window while it exists, else nullptr.
using IpCamerasWindowLookup = std::function<IpCamerasWindow*()>;
IpCamerasWindowLookup AddIpCamerasEntry(CDraventDlg& window, const IpCamerasWindowContext& context);
