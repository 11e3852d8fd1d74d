#pragma once
// What the operator reads of the camera table: a refusal's reason, a kind's and a link's name,
// and a camera's state.
#include <QString>
#include <optional>

#include "model/CameraTable.h"
#include "protocol/CameraRoutes.h"

namespace visca {
class TableViscaDrive;
}

QString RefusalText(CameraRefusal refusal, int number);
QString KindText(CameraKind kind);
// "/dev/ttyUSB1, 2400 бит/с, RTS", "COM3, 9600 бит/с", "127.0.0.9:4100".
QString LinkConfigText(const CameraLinkConfig& link);
// A table camera's state by its route: ready, its line's fault, or overridden by an IP camera.
QString TableStateText(const CameraRoute& route);
// The state shows red: its line failed, the IP camera overrides it, or a VISCA camera gives no
// answer, refused, or had a preset refused.
bool TableStateIsBad(const CameraRoute& route);
// A VISCA camera's state in words, with its last refused preset's reason.
QString ViscaStateText(const visca::TableViscaDrive& camera);
