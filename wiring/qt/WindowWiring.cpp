/*
 * Connects the main window to the finished wiring: the joystick's drive is built over the shared
 * dispatcher, session and selected camera, then each entry is added to the window. The IP cameras
 * are started between the first entry and the rest.
 */
#include "wiring/qt/WindowWiring.h"

#include "joystick/JoystickStore.h"
#include "ui/LanguageEntry.h"
#include "ui/WindowContexts.h"
#include "ui/cameras/CamerasEntry.h"
#include "ui/joystick/JoystickEntry.h"
#include "ui/monitor/LineMonitorEntry.h"
#include "ui/presets/DeviceFieldSelection.h"
#include "ui/presets/PresetsEntry.h"
#include "wiring/qt/ProgramWiring.h"

// The arrivals callback uses drive_ through this, so arrivals_ is declared last: it is made after
// drive_ and destroyed before it.
WindowWiring::WindowWiring(ProgramWiring& wiring, CDraventDlg& window, StickDevice& stick, Log& log)
    : cameraPanel_(window),
      drive_(stick, wiring.dispatcher, wiring.session, wiring.selected, cameraPanel_, stickPoll_,
             wiring.platform.profile, LoadJoystickSettings(wiring.platform.profile)),
      arrivals_(WatchDeviceArrivals([this] { drive_.DevicesChanged(); }, log)) {
    AddLineMonitorEntry(
        window, LineMonitorContextOf(wiring, window.Replies(), wiring.timers, &wiring.ipCameras));
    wiring.ipCameras.Start();
    AddCamerasEntry(window, CamerasContextOf(wiring, &wiring.ipCameras), wiring.selected);
    AddPresetsEntry(window, wiring.presetBook, DeviceFieldSelection::Of(window), wiring.dispatcher);
    AddJoystickEntry(window, {drive_, wiring.timers});
    AddLanguageEntry(window, wiring.platform.profile);
}
