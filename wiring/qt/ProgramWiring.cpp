#include "wiring/qt/ProgramWiring.h"

#include <QCoreApplication>

#include "ipcam/PasswordStoreChoice.h"
#include "onvif/client/HttpSoapTransport.h"
#include "platform/qt/QtOneShotTimer.h"
#include "platform/qt/QtProfile.h"

IpCameraParts::IpCameraParts(Profile& profile)
    : timers(QtTimerFactory()),
      machineProfile(QtProfile::OfThisMachine()),
      passwords(PasswordStoreFor(profile, *machineProfile, QCoreApplication::applicationName())),
      finder(timers),
      ipCameras([timers = timers] { return std::make_unique<onvif::HttpSoapTransport>(timers); },
                timers, *passwords, profile, finder) {}

ProgramWiring::ProgramWiring(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                             LinkFaultSink& faults, Sleeper& sleeper, SerialOs& serialOs, Log& log)
    : IpCameraParts(profile),
      ProcessState(profile, windows, boxes, faults, sleeper, serialOs, log, &ipCameras),
      presetBook(ipCameras, profile, PresetPictures(PresetPictures::ProgramRoot())) {}
