#pragma once
// Asks the X server, where the panel runs on one, to deliver a held key as repeated presses
// without releases between them (the XKB per-client flag). Only after QApplication exists.
#include "platform/KeyRepeat.h"

AutoRepeatAnswer RequestDetectableAutoRepeat();
