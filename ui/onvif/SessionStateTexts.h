#pragma once
// What the operator reads of a camera's session: its state in words, the tooltip with the
// camera's or the system's own words, and a certificate's fingerprint written for the eye.
#include <QByteArray>
#include <QString>

#include "onvif/client/CameraSession.h"

QString SessionStateText(onvif::SessionState state);
// How a state looks where it is lit: driven, not driven, or on its way (no colour).
enum class StateTone { Neutral, Good, Bad };
StateTone ToneOf(onvif::SessionState state);
// The colour of a tone as a style sheet writes it; empty for Neutral (the usual look).
QString ToneColour(StateTone tone);
// The state's text, then the detail (when there is one) on its own line.
QString SessionStatusTip(const onvif::SessionStatus& status);
// Hex (or raw bytes) as upper-case pairs: "AB CD EF …", so a long one wraps; empty when there is
// none.
QString FingerprintText(const QByteArray& fingerprint);
