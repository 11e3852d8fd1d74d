#pragma once
// One request to the simulated camera's services, as its operation's handler sees it, and the
// answer it gives: the HTTP status, the SOAP document and the line the simulator prints.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "OnvifCamera.h"
#include "OnvifOptions.h"
#include "onvif/XmlTree.h"

struct ServiceConfig {
    QString user;
    QString password;
    bool rejectStop = false;
    bool noTimeout = false;
    SnapshotMode snapshot = SnapshotMode::Normal;
    bool ignoreFirstStop = false;  // the first Stop is answered but moves on
};

// Where the simulated camera serves its snapshot, under its own address.
inline constexpr const char* kSnapshotPath = "/onvif/snapshot.jpg";

struct ServiceCall {
    const onvif::XmlElement& operation;  // the body's element: <tptz:ContinuousMove> ...
    QString baseUrl;                     // "http://host:port", where the request came to
    OnvifCamera& camera;
    const ServiceConfig& config;
    QDateTime cameraTime;  // UTC, the camera's own clock
};

struct ServiceAnswer {
    int httpStatus = 200;
    QByteArray body;
    QString line;  // "ContinuousMove profile=ptz pan=0.5 ..."; never a password
};

using OperationHandler = ServiceAnswer (*)(const ServiceCall&);

struct Operation {
    QString ns;
    QString name;
    OperationHandler handler;
};

// The operations of each service, in one table each.
const std::vector<Operation>& DeviceOperations();
const std::vector<Operation>& MediaOperations();
const std::vector<Operation>& PtzOperations();
const std::vector<Operation>& ImagingOperations();
