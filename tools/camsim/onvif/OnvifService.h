#pragma once
// The simulated camera's services behind one door: a SOAP request in, the answer out. Reads
// the request with the message layer's tree (by namespace URI and local name), checks the
// token with the camera's clock (all but GetSystemDateAndTime), and hands the operation to its
// service's handler. No sockets: the HTTP server and the tests call it alike.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

#include "OnvifCamera.h"
#include "ServiceCall.h"

// The system's UTC time; tests give a fixed one.
using UtcClock = std::function<QDateTime()>;

class OnvifService {
public:
    OnvifService(ServiceConfig config, int clockOffsetSeconds, OnvifCamera& camera,
                 UtcClock systemUtc);

    // `baseUrl` is "http://host:port", the address the request came to.
    ServiceAnswer Handle(const QByteArray& document, const QString& baseUrl);
    QDateTime CameraTime() const;
    const ServiceConfig& Config() const { return config_; }
    // A JPEG of where the camera points now.
    QByteArray Snapshot() const;

private:
    ServiceConfig config_;
    int clockOffsetSeconds_;
    OnvifCamera& camera_;
    UtcClock systemUtc_;
};
