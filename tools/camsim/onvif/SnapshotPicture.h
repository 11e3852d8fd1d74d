#pragma once
// The simulated camera's snapshot: a JPEG whose colour follows the pan, with a cross where
// the tilt and zoom put it, so pictures of different presets differ.
#include <QByteArray>

#include "PtzMotion.h"

QByteArray SnapshotJpeg(const PtzPoint& position);
