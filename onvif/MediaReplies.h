#pragma once
// Reader of the media service's profiles: which can move (a PTZ configuration) and which video
// source their focus belongs to.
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

}  // namespace onvif
