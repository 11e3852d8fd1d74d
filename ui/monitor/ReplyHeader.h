#pragma once
// The camera's stored answers as the monitor's header shows them: the eight 16-bit slots by
// their reply codes and the 8-bit one. The window hands in the panel's values as they change;
// a new device number clears them, as it clears the panel's own.
#include <QString>

#include "protocol/Inbound.h"

class ReplyHeader {
public:
    void SetDeviceNumber(int deviceNumber);
    void Update(const ReplyValues& values) { values_ = values; }
    const ReplyValues& Values() const { return values_; }
    // "e: 4660  g: 0  m: 0  o: 0  a: 0  c: 0  i: 0  k: 0  A1: 5"
    QString Text() const;

private:
    int deviceNumber_ = 0;
    ReplyValues values_;
};
