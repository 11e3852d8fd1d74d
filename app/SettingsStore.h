#pragma once
// The settings record in the profile section "Settings": load, first-run defaults, save.
#include "model/AppSettings.h"

class Profile;
class WindowSystem;

// Reads every value in order; false at the first one that counts as missing.
bool LoadSettings(AppSettings& settings, Profile& profile);
// Writes the first-run defaults to the profile and sets the record from them.
void WriteDefaultSettings(AppSettings& settings, Profile& profile);
// Every value but "Hue", then the main window's position.
void SaveSettings(const AppSettings& settings, Profile& profile, WindowSystem& windows);
// "Left" and "Top" from the screen rectangle of the window captioned "Vostrel".
void SaveWindowPosition(Profile& profile, WindowSystem& windows);
