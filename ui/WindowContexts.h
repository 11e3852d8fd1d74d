#pragma once
// Each window's share of the process-wide objects, cut from one wiring: anything with the
// records, the platform's services and the dispatcher (the program's and the test rigs').
#include "ui/ConfigDialog.h"
#include "ui/DraventDlg.h"
#include "ui/ExtWindowDlg.h"
#include "ui/cameras/CamerasWindow.h"
#include "ui/monitor/LineMonitorWindow.h"

template <class Wiring>
ExtWindowContext ExtWindowContextOf(Wiring& wiring) {
    return {wiring.presetNumber, wiring.panelShown, wiring.dispatcher, wiring.platform.windows,
            wiring.platform.boxes};
}

template <class Wiring>
MainWindowContext MainWindowContextOf(Wiring& wiring) {
    return {wiring.settings,         wiring.session,        wiring.selected,
            wiring.serialRx,         wiring.netRx,          wiring.lines,
            wiring.dispatcher,       wiring.dispatcher,     wiring.platform.profile,
            wiring.platform.windows, wiring.platform.boxes, ExtWindowContextOf(wiring)};
}

template <class Wiring>
ConfigContext ConfigContextOf(Wiring& wiring) {
    return {wiring.settings,         wiring.map,
            wiring.dispatcher,       wiring.platform.profile,
            wiring.platform.windows, wiring.platform.boxes};
}

// replies: the main window's stored answers (CDraventDlg::Replies()); timers: the window's
// waits; ipCameras: the IP cameras the program drives, or null.
template <class Wiring>
LineMonitorContext LineMonitorContextOf(Wiring& wiring, const ReplyValues& replies,
                                        TimerFactory timers, IpCameraControl* ipCameras = nullptr) {
    return {wiring.lineTap,
            wiring.dispatcher,
            wiring.settings,
            wiring.session,
            replies,
            std::move(timers),
            {},
            ipCameras,
            &wiring.routes};
}

// ipCameras: the IP cameras the program drives, or null.
template <class Wiring>
CamerasContext CamerasContextOf(Wiring& wiring, IpCameraControl* ipCameras = nullptr) {
    return {wiring.routes, wiring.dispatcher, wiring.platform.profile,
            [&wiring] { return wiring.TableSerialNames(); }, ipCameras};
}
