#pragma once
// The operator's words for VISCA: what a packet says (the line monitor's meaning column, from
// the codec's neutral words), the camera's state for the lamp and the "Камеры" window, and why
// a preset was refused. Each text goes through the "ViscaWords" translation context.
#include <QString>
#include <span>

#include "protocol/visca/ViscaSession.h"
#include "protocol/visca/ViscaSpeeds.h"
#include "protocol/visca/ViscaWords.h"

// "Камера 1: влево, вверх, скорость 12/10 (№ 7)".
QString ViscaWordsText(const visca::Words& words);
// A packet as it went on the wire or came off it: with the 8-byte header (VISCA over IP) or a
// bare message; one line for each packet of a datagram.
QString ViscaPacketText(std::span<const uint8_t> wire, visca::Framing framing);
// "буфер команд заполнен" and the like.
QString ViscaErrorText(uint8_t error);
// "подключена", "нет ответа", "отказ: команда невыполнима", ...
QString ViscaStatusText(const visca::Status& status);
// "предустановка 17: у камеры их 16 (с 1)".
QString ViscaPresetRefusalText(int preset, visca::PresetRefusal reason,
                               const visca::PresetNumbering& numbering);
