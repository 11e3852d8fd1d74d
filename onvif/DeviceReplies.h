#pragma once
// Readers of the device service's answers.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "onvif/ReplyFailure.h"

namespace onvif {

// The camera's UTC clock; the caller keeps (camera - ours) as the offset for its tokens.
Reply<QDateTime> ReadSystemDateAndTime(const QByteArray& document);

// Where each service the drive uses answers; empty when the camera has none.
struct ServiceAddresses {
    QString device;
    QString media;
    QString ptz;
    QString imaging;
};

Reply<ServiceAddresses> ReadServices(const QByteArray& document);
Reply<ServiceAddresses> ReadCapabilities(const QByteArray& document);

}  // namespace onvif
