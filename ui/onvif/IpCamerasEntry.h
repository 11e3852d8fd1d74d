#pragma once
// The main window's way to the IP cameras: the context menu entry "IP-камеры (ONVIF)…", which
// opens the window (made at the first use, owned by the main window), and the lamp on the
// device number field, which shows the state of the IP camera that number selects.
#include <functional>

#include "ui/onvif/IpCamerasWindow.h"

class CDraventDlg;
class IpCameraControl;

// The window while it exists, else nullptr.
using IpCamerasWindowLookup = std::function<IpCamerasWindow*()>;
IpCamerasWindowLookup AddIpCamerasEntry(CDraventDlg& window, IpCameraControl& cameras);
