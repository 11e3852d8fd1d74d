#pragma once
// The main window's way to its cameras: the context menu's "Камеры…" (Ctrl+I) and the IP
// cameras' own entry (Ctrl+Shift+I, on the ONVIF page) both open the window "Камеры" (made at
// the first use, owned by the main window); the device-number field's lamp follows the selected
// camera's route.
#include <functional>

#include "ui/cameras/CamerasWindow.h"

class CDraventDlg;
class CameraRoutes;
class SelectedCamera;

using CamerasWindowLookup = std::function<CamerasWindow*()>;
CamerasWindowLookup AddCamerasEntry(CDraventDlg& window, const CamerasContext& context,
                                    SelectedCamera& selected);
