#pragma once
// The IP cameras' and the password stores' details in the operator's language: each of the
// program's own English patterns (onvif/client/DetailWords.h, ipcam/PasswordWords.h) in
// Russian, its values kept and themselves shown so; a text "what: why" is shown part by part.
// Anything else (a camera's own fault reason, a system's text) stays as it came.
#include <QString>

QString DetailText(const QString& detail);
