#pragma once
// The device numbers whose route a new list of IP cameras changes: a number it adds (a Pelco
// camera of that number becomes an IP camera), takes off or lists with other settings. Each is
// stopped first if it moves, its stop going the old way.
#include <cstdint>
#include <vector>

#include "ipcam/IpCamera.h"

std::vector<uint8_t> IpCameraNumbersChangedBy(const std::vector<IpCamera>& before,
                                              const std::vector<IpCamera>& after);
