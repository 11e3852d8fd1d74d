#pragma once
// Readers of the PTZ service's answers: what a node offers, the timeout range, the presets,
// the position, a new preset's token.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "onvif/ReplyFailure.h"
#include "onvif/XsDuration.h"

namespace onvif {

struct PtzNode {
    QString token;
    QString name;
    bool continuousPanTilt = false;
    bool continuousZoom = false;
    int maxPresets = 0;
    std::vector<QString> auxiliaryCommands;
};

Reply<std::vector<PtzNode>> ReadNodes(const QByteArray& document);

// The PTZTimeout range; nullopt inside: the camera states no timeout support.
struct PtzConfigurationOptions {
    std::optional<TimeoutRange> timeout;
};

Reply<PtzConfigurationOptions> ReadConfigurationOptions(const QByteArray& document);

struct PtzPreset {
    QString token;
    QString name;
};

Reply<std::vector<PtzPreset>> ReadPresets(const QByteArray& document);

// The token of the preset SetPreset made or overwrote.
Reply<QString> ReadSetPreset(const QByteArray& document);

enum class MoveStatus { Unknown, Idle, Moving };

struct PtzStatus {
    std::optional<std::pair<double, double>> panTilt;
    std::optional<double> zoom;
    MoveStatus panTiltMove = MoveStatus::Unknown;
    MoveStatus zoomMove = MoveStatus::Unknown;
};

Reply<PtzStatus> ReadStatus(const QByteArray& document);

}  // namespace onvif
