/*
 * Recognises VISCA rows, with or without the IP header, and puts their meaning into words that
 * start with the camera number.
 */
#include "ui/monitor/ViscaRow.h"

#include <QCoreApplication>

#include "protocol/LineEvent.h"
#include "ui/monitor/ViscaWordsText.h"

bool IsViscaRow(const LineEvent& event) {
    return event.protocol == FrameProtocol::Visca || event.protocol == FrameProtocol::ViscaIp;
}

QString ViscaRowMeaning(const LineEvent& event) {
    QString words;
    const std::span<const uint8_t> bytes = event.Bytes();
    // A refused preset row carries no packet but five packed bytes: the refusal, two numbering
    // values, then the preset number, high byte first. Bytes 0x01 and 0x2C give 300.
    if (event.verdict == LineVerdict::PresetRefused && bytes.size() == 5) {
        const visca::PresetNumbering numbering{bytes[1], bytes[2]};
        words = ViscaPresetRefusalText((bytes[3] << 8) | bytes[4],
                                       static_cast<visca::PresetRefusal>(bytes[0]), numbering);
    } else {
        words = ViscaPacketText(bytes, event.protocol == FrameProtocol::ViscaIp
                                           ? visca::Framing::IpHeader
                                           : visca::Framing::Bare);
    }
    return QCoreApplication::translate("FrameWords", "Камера %1: %2").arg(event.camera).arg(words);
}
