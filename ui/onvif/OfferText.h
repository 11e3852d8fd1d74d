#pragma once
// What a camera offers, in the operator's words: one line for each ability, the presets, the
// auxiliary commands and how long a move runs on its own.
#include <QString>

#include "onvif/client/CameraSession.h"

QString OfferText(const onvif::CameraOffer& offer);
// "от 1 до 60 с" for a range, "без самоостановки" when the camera states none.
QString MoveTimeoutText(const onvif::CameraOffer& offer);
