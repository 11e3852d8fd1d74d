#pragma once
// The tokens the simulated camera's profiles, sources and PTZ set-up answer to.
#include <QString>

inline const QString kPtzProfileToken = QStringLiteral("profile_main");
inline const QString kPlainProfileToken = QStringLiteral("profile_sub");
inline const QString kVideoSourceToken = QStringLiteral("video_source");
inline const QString kPtzConfigurationToken = QStringLiteral("ptz_config");
inline const QString kPtzNodeToken = QStringLiteral("ptz_node");
// The camera's own move timeout: a ContinuousMove without one runs this long.
inline constexpr int kDefaultTimeoutSeconds = 10;
