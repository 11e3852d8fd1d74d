#pragma once
// Whether the operator typed an address a camera can be reached at: host[:port], or the same
// after http:// or https://, with no path.
#include <QString>

bool IsCameraAddress(const QString& address);
