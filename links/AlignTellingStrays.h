#pragma once
// Aligning a receive buffer on its next frame, telling the line monitor which bytes that
// skipped. Both readers use it right after an append, before the bytes are gone.
#include "protocol/LineEvent.h"
#include "protocol/ReceiveBuffer.h"

class LineTap;

// ReceiveBuffer::AlignFrame, and one StrayBytes row (the first 16 bytes and their count) from
// link when it dropped any; with no tap, or the tap off, it only aligns.
bool AlignTellingStrays(ReceiveBuffer& buffer, FrameProtocol protocol, LineTap* tap,
                        const LineLink& link);
