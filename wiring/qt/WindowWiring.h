#pragma once
// The main window's parts over the program's wiring: the line monitor, the cameras' and presets'
// windows, the joystick's drive (following the selected camera) with its window, and the
// language entry. The monitor listens to the IP cameras before they start, so it sees their
// first exchanges.
#include <memory>

#include "joystick/StickDrive.h"
#include "joystick/arrivals/DeviceArrivals.h"
#include "platform/qt/QtOneShotTimer.h"
#include "ui/MainWindowCameraPanel.h"

class CDraventDlg;
class Log;
class StickDevice;
struct ProgramWiring;

class WindowWiring {
public:
    // stick: the joystick as the system's library reads it.
    WindowWiring(ProgramWiring& wiring, CDraventDlg& window, StickDevice& stick, Log& log);
    WindowWiring(const WindowWiring&) = delete;
    WindowWiring& operator=(const WindowWiring&) = delete;

    // The window closed: no camera is left moving after the stick.
    void Shutdown() { drive_.Shutdown(); }

private:
    MainWindowCameraPanel cameraPanel_;
    QtOneShotTimer stickPoll_;
    StickDrive drive_;
    std::unique_ptr<DeviceArrivals> arrivals_;
};
