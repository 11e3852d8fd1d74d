#pragma once
// Start-up and shutdown: settings or first-run defaults, the address map, the main window's
// modal run, and the opacity kept for the next start.
#include <functional>

struct AppSettings;
struct DeviceIpMap;
class Profile;

// How the main window's run ended.
enum class MainWindowExit { ThroughExit, Cancelled };

class CDraventApp {
public:
    CDraventApp(AppSettings& settings, DeviceIpMap& map, Profile& profile);

    // Loads the settings (or writes the defaults) and builds the map; the main window may be
    // built only after this, since it takes "Hue" as its fade target.
    void PrepareSettings();
    // Runs the main window modally and, when it was left through "Выход", stores its opacity.
    void RunMainWindow(const std::function<MainWindowExit()>& runModal);
    // Both steps in order; the process ends when it returns.
    void InitInstance(const std::function<MainWindowExit()>& runModal);

private:
    AppSettings& settings_;
    DeviceIpMap& map_;
    Profile& profile_;
};
