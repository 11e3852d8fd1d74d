#pragma once
// The program's composition root on Qt: the IP cameras with their password store and search,
// made first so that the routes are built over them; then the process state (records, links,
// table, routes, dispatcher) and the presets' book. main() makes one over its platform objects
// before the application starts; the main window's parts join it once the window exists
// (WindowWiring).
#include <memory>

#include "ipcam/IpCameras.h"
#include "ipcam/LoadedNetwork.h"
#include "ipcam/PasswordStore.h"
#include "links/TableViscaPorts.h"
#include "platform/Profile.h"
#include "platform/TimerFactory.h"
#include "ui/presets/CameraPresetBook.h"
#include "wiring/ProcessState.h"

// The IP cameras and what they are made of: their network parts come from the network module,
// loaded at the first request or search. A base of the program's wiring, so they exist before
// its routes.
struct IpCameraParts {
    explicit IpCameraParts(Profile& profile);

    const TimerFactory timers;
    const std::unique_ptr<Profile> machineProfile;
    const std::unique_ptr<PasswordStore> passwords;
    LoadedNetwork network;
    IpCameras ipCameras;
};

struct ProgramWiring : IpCameraParts, ProcessState {
    ProgramWiring(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                  LinkFaultSink& faults, Sleeper& sleeper, SerialOs& serialOs, Log& log);
    // The routes let go of the VISCA links before they go.
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    CameraPresetBook presetBook;
    // The table's VISCA cameras' links; their readers' events come to the UI thread queued.
    TableViscaPorts viscaPorts;
};
