/*
 * Builds the IP cameras, then the process state that takes their address, then the preset book and
 * the VISCA links. The order of the base classes carries this, and destruction runs it backwards.
 */
#include "wiring/qt/ProgramWiring.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "ipcam/PasswordStoreChoice.h"
#include "ipcam/ProgramModule.h"
#include "platform/qt/QtOneShotTimer.h"
#include "platform/qt/QtProfile.h"

// Later members use earlier ones, as ipCameras does *passwords and network, so their declaration
// order matters.
IpCameraParts::IpCameraParts(Profile& profile)
    : timers(QtTimerFactory()),
      machineProfile(QtProfile::OfThisMachine()),
      passwords(PasswordStoreFor(profile, *machineProfile, QCoreApplication::applicationName())),
      network(ProgramModuleCandidates(QStringLiteral("dravent-network")), timers),
      ipCameras([this] { return network.MakeTransport(); }, timers, *passwords, profile,
                network.Finder()) {}

ProgramWiring::ProgramWiring(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                             LinkFaultSink& faults, Sleeper& sleeper, SerialOs& serialOs, Log& log)
    : IpCameraParts(profile),
      ProcessState(profile, windows, boxes, faults, sleeper, serialOs, log, &ipCameras, timers),
      presetBook(ipCameras, profile, PresetPictures(PresetPictures::ProgramRoot())),
      viscaPorts(profile, serialOs, [](std::function<void()> call) {
          // Queued, so the calling thread returns at once and the call runs later in qApp's
          // thread.
          QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
      }) {
    routes.ServeVisca(&viscaPorts, timers);
}

// viscaPorts is destroyed before the base that holds the routes, so their pointer to it is cleared
// first.
ProgramWiring::~ProgramWiring() { routes.ServeVisca(nullptr, {}); }
