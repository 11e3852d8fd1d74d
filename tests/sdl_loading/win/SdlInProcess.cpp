/*
 * The lookup neither loads the library nor takes a reference to it.
 */
#include "SdlInProcess.h"

#include <windows.h>

bool SdlInProcess() { return GetModuleHandleA("SDL2.dll") != nullptr; }
