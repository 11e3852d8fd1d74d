#pragma once
// The line monitor's columns other than the meaning, as text: time, direction, link, protocol
// and the bytes.
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <span>

#include "protocol/LineEvent.h"

// hh:mm:ss.mmm in the given zone (the system's in the window).
QString TimeText(LineEvent::Time time, const QTimeZone& zone);
QString DirectionText(LineDirection direction);
// "COM3", "192.168.0.5:4001", and for a relayed row both ends: "COM3 → 192.168.0.5:4001".
QString LinkText(const LineEvent& event);
// "D" or "P".
QString ProtocolText(FrameProtocol protocol);
// Spaced upper-case hex, "FF 01 00"; bytes.
QString BytesHex(std::span<const uint8_t> bytes);
// The bytes a row holds, with "…" where the line carried more.
QString RowBytesText(const LineEvent& event);

// The titles of the six columns, meaning last: the table's header and the saved file's.
QStringList ColumnTitles();
