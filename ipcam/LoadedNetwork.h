#pragma once
// The IP cameras' network parts from the network module, loaded at a camera's first request or
// the first search, never at start. A module that cannot be loaded answers every request as
// unreachable with the reason, and a search ends with nothing found.
#include <QString>
#include <QStringList>
#include <memory>

#include "ipcam/CameraFinder.h"
#include "ipcam/NetworkModule.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"

class LoadedNetwork {
public:
    // `candidates`: where the module is looked for, first first (the program's:
    // ProgramModuleCandidates). The transports it makes must go before it.
    LoadedNetwork(QStringList candidates, TimerFactory timers);
    ~LoadedNetwork();
    LoadedNetwork(const LoadedNetwork&) = delete;
    LoadedNetwork& operator=(const LoadedNetwork&) = delete;

    // A transport that loads the module at its first Post or Fetch.
    std::unique_ptr<onvif::SoapTransport> MakeTransport();
    // The search; it loads the module at its first Find.
    CameraFinder& Finder();

    // Why the module is not there: the detail of every refused request; empty until it failed.
    QString Trouble() const { return trouble_; }

private:
    class DeferredTransport;
    class DeferredFinder;

    // The module's parts, loaded at the first call; null when it cannot be loaded.
    NetworkParts* Parts();

    QStringList candidates_;
    TimerFactory timers_;
    bool tried_ = false;
    NetworkParts* parts_ = nullptr;
    QString trouble_;
    std::unique_ptr<DeferredFinder> finder_;
};
