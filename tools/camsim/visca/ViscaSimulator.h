#pragma once
// dravent-camsim --visca: one ViscaCamera served on VISCA over IP, raw UDP, raw TCP and a pty.
#include "ViscaOptions.h"

int RunViscaSimulator(const ViscaOptions& options);
