#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#include "DraventVersion.h"

namespace {

// The Russian help is in both languages, Russian first; the English one in English alone.
QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

QString Epilogue(const QString& profileName) {
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "\nНастройки / Settings: ~/.config/Kelmora/%1.conf\n"
                                "Подробно / More: man dravent\n"))
        .arg(profileName);
}

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
};

// In the language of the translations installed when it is called.
Options OptionsInLanguage() {
    return {{{QStringLiteral("h"), QStringLiteral("help")},
             Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "Показать эту справку и выйти.\n"
                                  "Show this help and exit."))},
            {{QStringLiteral("v"), QStringLiteral("version")},
             Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "Показать версию и выйти.\n"
                                  "Show the version and exit."))}};
}

void SetUp(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Пульт управления PTZ-камерами видеонаблюдения: Pelco D по RS-485 "
                             "или UDP.\n"
                             "Control panel for PTZ surveillance cameras: Pelco D over RS-485 "
                             "or UDP.")));
    // Qt's own options are single-dash words (-platform, -stylesheet): never letter groups.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version});
}

int Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                     stdout) == static_cast<size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[],
                                     const std::function<void()>& installLanguage) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const Options options = OptionsInLanguage();
    SetUp(parser, options);
    // Unknown options are not an error here: QApplication takes its own later.
    parser.parse(arguments);

    if (parser.isSet(options.help)) {
        // The usage line names the program through the application object; a core one
        // needs no display.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        const QString profileName = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        installLanguage();
        QCommandLineParser translated;
        SetUp(translated, OptionsInLanguage());
        return Print(translated.helpText() + Epilogue(profileName));
    }
    if (parser.isSet(options.version)) {
        return Print(QStringLiteral("dravent %1\n").arg(QLatin1String(kDraventVersion)));
    }
    return std::nullopt;
}
