#pragma once
#include "platform/KeyRepeat.h"

// Applies the platform choice to this process's environment, before QApplication exists.
void ForcePlatformForSession();

// How held keys repeat in this session, after asking the X server for detectable auto-repeat
// where there is one. Only after QApplication exists.
KeyRepeat HeldKeyRepeatOfSession();
