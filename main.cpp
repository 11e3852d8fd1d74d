// Builds the process-wide objects and runs the panel until the operator leaves.
#include <QApplication>
#include <QFileInfo>
#include <string>

#include "app/DraventApp.h"
#include "ipcam/DiscoveryFinder.h"
#include "ipcam/IpCameras.h"
#include "ipcam/PasswordStoreChoice.h"
#include "joystick/JoystickStore.h"
#include "joystick/StickDrive.h"
#include "joystick/arrivals/DeviceArrivals.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"
#include "links/SerialOs.h"
#include "onvif/client/HttpSoapTransport.h"
#include "platform/Sleeper.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtOneShotTimer.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/SessionPlatform.h"
#include "ui/CommandLine.h"
#include "ui/ConfigDialog.h"
#include "ui/DraventDlg.h"
#include "ui/InterfaceTranslation.h"
#include "ui/LanguageEntry.h"
#include "ui/MainWindowCameraPanel.h"
#include "ui/WindowContexts.h"
#include "ui/cameras/CamerasEntry.h"
#include "ui/joystick/JoystickEntry.h"
#include "ui/monitor/LineMonitorEntry.h"
#include "ui/onvif/IpCamerasEntry.h"
#include "ui/presets/CameraPresetBook.h"
#include "ui/presets/DeviceFieldSelection.h"
#include "ui/presets/PresetsEntry.h"
#include "ui/texts/LinkFaultBoxes.h"
#include "wiring/ProcessState.h"

int main(int argc, char* argv[]) {
    // The help speaks the panel's language, read from the profile without writing it; Qt's own
    // words ("Usage:") stay as they are.
    const auto helpLanguage = [] {
        QCoreApplication::setApplicationName(
            QFileInfo(QCoreApplication::applicationFilePath()).baseName());
        QtProfile profile;
        InstallInterfaceTranslations(ProfileInterfaceLanguage(profile), false);
    };
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, helpLanguage))
        return *answered;
    ForcePlatformForSession();
    QApplication application(argc, argv);
    // The windows are laid out in dialog units for compact controls: Fusion's margins fit them
    // on every system, where the native Windows style and some desktop themes clip the captions.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The profile is named after the executable, so a renamed copy keeps its own settings.
    QCoreApplication::setApplicationName(
        QFileInfo(QCoreApplication::applicationFilePath()).baseName());

    QtProfile profile;
    // Before any text is made: the language is the profile's or the system's, for this run.
    InstallInterfaceTranslations(StartInterfaceLanguage(profile, SystemUiLanguages()));
    // Before any window: the keyboard drive and the buttons ask how held keys repeat.
    QtWindowSystem windows(HeldKeyRepeatOfSession());
    QtMessageBoxes boxes;
    LinkFaultBoxes faults(boxes);
    RealSleeper sleeper;
    QtLog log;
    const auto serialOs = MakeSystemSerialOs();
    ProcessState state(profile, windows, boxes, faults, sleeper, *serialOs, log);

    CDraventApp app(state.settings, state.map, profile);
    app.InitInstance([&] {
        // The IP cameras: a device number that names one is driven over ONVIF. Made before
        // the main window, so the windows that listen to them (the monitor) go first.
        const TimerFactory timers = QtTimerFactory();
        const auto machineProfile = QtProfile::OfThisMachine();
        const auto passwords =
            PasswordStoreFor(profile, *machineProfile, QCoreApplication::applicationName());
        DiscoveryFinder finder(timers);
        IpCameras ipCameras([timers] { return std::make_unique<onvif::HttpSoapTransport>(timers); },
                            timers, *passwords, profile, finder);

        CDraventDlg window(MainWindowContextOf(state), [&](QWidget* owner) {
            config dialog(ConfigContextOf(state), owner);
            dialog.exec();
        });
        AddLineMonitorEntry(window,
                            LineMonitorContextOf(state, window.Replies(), timers, &ipCameras));

        state.routes.ServeOnvif(&ipCameras);
        ipCameras.Start();
        AddCamerasEntry(window, CamerasContextOf(state, &ipCameras), state.selected);
        CameraPresetBook presetBook(ipCameras, profile,
                                    PresetPictures(PresetPictures::ProgramRoot()));
        AddPresetsEntry(window, presetBook, DeviceFieldSelection::Of(window), state.dispatcher);

        // The joystick drive: SDL's joystick subsystem alone, polled only while a joystick is
        // open, told by the system when devices come or go.
        SdlJoysticks sdl;
        if (!sdl.Started()) log.Warn(LogArea::Joystick, std::string("SDL: ") + sdl.Error());
        SdlStickDevice stick;
        QtOneShotTimer stickPoll;
        MainWindowCameraPanel cameraPanel(window);
        StickDrive drive(stick, state.dispatcher, state.session, state.selected, cameraPanel,
                         stickPoll, profile, LoadJoystickSettings(profile));
        const auto arrivals = WatchDeviceArrivals([&drive] { drive.DevicesChanged(); }, log);
        AddJoystickEntry(window, {drive, timers});
        AddLanguageEntry(window, profile);

        const int result = window.exec();
        // No camera is left moving after the stick.
        drive.Shutdown();
        state.routes.ServeOnvif(nullptr);
        // The readers may be waiting for this thread: release them before the window goes.
        state.StopLinks();
        return result == QDialog::Accepted ? MainWindowExit::ThroughExit
                                           : MainWindowExit::Cancelled;
    });
    return 0;
}
