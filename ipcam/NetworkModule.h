#pragma once
// What speaks on the network for the IP cameras (HTTP with Digest and TLS, WS-Discovery) is a
// module of its own (dravent-network), loaded when a camera is first asked something or a search
// starts, so a panel that drives no IP camera never maps Qt Network nor the Kerberos and proxy
// libraries it brings. The module exports one function under this name; both sides are built
// from one tree by one compiler, so the parts cross as C++ objects.
#include <memory>

#include "ipcam/CameraFinder.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"

class NetworkParts {
public:
    virtual ~NetworkParts() = default;
    // One camera's HTTP transport, its waits on timers made by `timers`.
    virtual std::unique_ptr<onvif::SoapTransport> MakeTransport(TimerFactory timers) = 0;
    // The WS-Discovery search.
    virtual std::unique_ptr<CameraFinder> MakeFinder(TimerFactory timers) = 0;
};

inline constexpr char kNetworkModuleEntry[] = "DraventNetworkParts";
// The module's one set of parts, kept for the process.
using NetworkModuleEntry = NetworkParts* (*)();
