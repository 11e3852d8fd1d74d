#pragma once
// Applies the platform choice to this process's environment, before QApplication exists.
void ForcePlatformForSession();
