#pragma once
// Readers of the media service's profiles: which can move (a PTZ configuration) and which video
// source their focus belongs to; the snapshot address.
#include <QByteArray>
#include <QString>
#include <vector>

#include "onvif/ReplyFailure.h"

namespace onvif {

struct MediaProfile {
    QString token;
    QString name;
    QString ptzConfigurationToken;  // empty: the profile cannot move
    QString videoSourceToken;       // empty: no video source named (no focus)

    bool HasPtz() const { return !ptzConfigurationToken.isEmpty(); }
};

Reply<std::vector<MediaProfile>> ReadProfiles(const QByteArray& document);

// The address a profile's snapshot (a JPEG) is fetched from, as the camera gives it.
Reply<QString> ReadSnapshotUri(const QByteArray& document);

}  // namespace onvif
