// Builds the process-wide objects and runs the panel until the operator leaves.
#include <QApplication>
#include <QFileInfo>
#include <string>

#include "app/DraventApp.h"
#include "joystick/sdl/OnDemandSdlStick.h"
#include "joystick/sdl/StickPresence.h"
#include "links/SerialOs.h"
#include "platform/Sleeper.h"
#include "platform/qt/QtLog.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/SessionPlatform.h"
#include "ui/CommandLine.h"
#include "ui/ConfigDialog.h"
#include "ui/DraventDlg.h"
#include "ui/InterfaceTranslation.h"
#include "ui/StylePixmaps.h"
#include "ui/WindowContexts.h"
#include "ui/texts/LinkFaultBoxes.h"
#include "wiring/qt/ProgramWiring.h"
#include "wiring/qt/WindowWiring.h"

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
    SeedStylePixmaps();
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
    ProgramWiring wiring(profile, windows, boxes, faults, sleeper, *serialOs, log);

    CDraventApp app(wiring.settings, wiring.map, profile);
    app.InitInstance([&] {
        CDraventDlg window(MainWindowContextOf(wiring), [&](QWidget* owner) {
            config dialog(ConfigContextOf(wiring), owner);
            dialog.exec();
        });

        // The joystick: SDL's joystick subsystem alone, loaded once a device is there (or the
        // window opens), polled only while a joystick is open, told by the system when devices
        // come or go.
        OnDemandSdlStick stick(log, AnyStickPresent);

        WindowWiring parts(wiring, window, stick, log);
        const int result = window.exec();
        parts.Shutdown();
        // The readers may be waiting for this thread: release them before the window goes.
        wiring.StopLinks();
        return result == QDialog::Accepted ? MainWindowExit::ThroughExit
                                           : MainWindowExit::Cancelled;
    });
    return 0;
}
