#pragma once
// The search for cameras on the network (WS-Discovery), as the IP cameras see it; the program
// hands its discovery client, tests a scripted one.
#include <QString>
#include <functional>

#include "ipcam/IpCameraControl.h"

class CameraFinder {
public:
    virtual ~CameraFinder() = default;
    // Probes by multicast and, when `host` is not empty, by unicast to it; `found` runs for
    // each camera that answers, `finished` once at the end of the listening time.
    virtual void Find(const QString& host, std::function<void(const FoundCamera&)> found,
                      std::function<void()> finished) = 0;
};
