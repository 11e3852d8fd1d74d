/*
 * Holds one device's reply values and joins them into a single line of text.
 */
#include "ui/monitor/ReplyHeader.h"

#include <QStringList>

#include "ui/monitor/ReplyCodes.h"

void ReplyHeader::SetDeviceNumber(int deviceNumber) {
    // Compared before the number is stored; setting the same number again keeps the values.
    if (deviceNumber != deviceNumber_) values_.Clear();
    deviceNumber_ = deviceNumber;
}

QString ReplyHeader::Text() const {
    QStringList parts;
    for (size_t i = 0; i < kReplySlotCodes.size(); ++i) {
        parts << QStringLiteral("%1: %2")
                     .arg(QChar(char16_t{kReplySlotCodes[i]}))
                     .arg(values_.values[i]);
    }
    parts << QStringLiteral("A1: %1").arg(values_.valueA1);
    return parts.join(QStringLiteral("  "));
}
