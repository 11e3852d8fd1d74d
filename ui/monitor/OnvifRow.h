#pragma once
// A row of the line monitor that no Pelco link carried: a request or an answer of an IP
// camera, or a change of its state. They come on the UI thread, so unlike LineEvent they may
// hold their words; never a credential (a session's events carry none).
#include <QString>
#include <cstdint>
#include <variant>

#include "onvif/client/CameraSession.h"
#include "protocol/LineEvent.h"

struct OnvifRow {
    enum class Kind : uint8_t { Request, Answer, State };

    LineEvent::Time time{};
    Kind kind = Kind::Request;
    int camera = 0;     // the device number that drives it
    QString address;    // as the operator listed it
    QString operation;  // Request, Answer: "ContinuousMove", "GetStatus", ...
    QString meaning;    // the exchange's summary, or the state in words
    bool failed = false;
};

// A row of either kind, in the order the monitor took them.
using MonitorRow = std::variant<LineEvent, OnvifRow>;

OnvifRow ExchangeRow(LineEvent::Time time, int camera, const QString& address,
                     const onvif::SessionEvent& event);
// "IP-камера 5: нет связи (Connection refused)", in the words of the cameras' window.
OnvifRow StateRow(LineEvent::Time time, int camera, const QString& address,
                  const onvif::SessionStatus& status);
