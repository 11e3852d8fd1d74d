#include "app/DraventApp.h"

#include "app/SettingsStore.h"
#include "model/DeviceIpMap.h"
#include "platform/Profile.h"

CDraventApp::CDraventApp(AppSettings& settings, DeviceIpMap& map, Profile& profile)
    : settings_(settings), map_(map), profile_(profile) {}

void CDraventApp::PrepareSettings() {
    // A damaged or missing value resets the whole profile, silently.
    if (!LoadSettings(settings_, profile_)) WriteDefaultSettings(settings_, profile_);
    BuildDeviceIpMap(map_, settings_);
}

void CDraventApp::RunMainWindow(const std::function<MainWindowExit()>& runModal) {
    // Only "Выход" sets exitHue; after Escape the stored opacity stays as it was.
    if (runModal() == MainWindowExit::ThroughExit) {
        profile_.WriteInt(kSettingsSection, "Hue", settings_.exitHue);
    }
}

void CDraventApp::InitInstance(const std::function<MainWindowExit()>& runModal) {
    PrepareSettings();
    RunMainWindow(runModal);
}
