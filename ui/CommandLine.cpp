#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#include "DraventVersion.h"

namespace {

// The interface is Russian; the help is in both languages, Russian first.
const char kDescription[] =
    "Пульт управления PTZ-камерами видеонаблюдения: Pelco D по RS-485 или UDP.\n"
    "Control panel for PTZ surveillance cameras: Pelco D over RS-485 or UDP.";

QString Epilogue(const QString& profileName) {
    return QStringLiteral(
               "\nНастройки / Settings: ~/.config/Kelmora/%1.conf\n"
               "Подробно / More: man dravent\n")
        .arg(profileName);
}

int Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                     stdout) == static_cast<size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    // Qt's own options are single-dash words (-platform, -stylesheet): never letter groups.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QString::fromUtf8("Показать эту справку и выйти.\n"
                                                    "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8("Показать версию и выйти.\n"
                                                       "Show the version and exit."));
    parser.addOptions({help, version});
    // Unknown options are not an error here: QApplication takes its own later.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        // The usage line names the program through the application object; a core one
        // needs no display.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        const QString profileName = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        return Print(parser.helpText() + Epilogue(profileName));
    }
    if (parser.isSet(version)) {
        return Print(QStringLiteral("dravent %1\n").arg(QLatin1String(kDraventVersion)));
    }
    return std::nullopt;
}
