#include "ui/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QLocale>

// Resources of a static library are registered by hand, outside any namespace.
static void InitTranslationResources() { Q_INIT_RESOURCE(dravent_translations); }

namespace {

// Where cmake/Translations.cmake puts the compiled translations in the resources.
const QString kPanelEnglish = QStringLiteral(":/i18n/dravent_en.qm");
const QString kQtRussian = QStringLiteral(":/i18n/qtbase_ru.qm");

}  // namespace

std::vector<std::string> SystemUiLanguages() {
    std::vector<std::string> names;
    for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
    return names;
}

InterfaceLanguage ProfileInterfaceLanguage(Profile& profile) {
    return ChooseInterfaceLanguage(profile, SystemUiLanguages());
}

std::vector<std::unique_ptr<QTranslator>> LoadInterfaceTranslations(InterfaceLanguage language,
                                                                    bool withQtOwn) {
    InitTranslationResources();
    QStringList files;
    if (language == InterfaceLanguage::English) files << kPanelEnglish;
    if (language == InterfaceLanguage::Russian && withQtOwn) files << kQtRussian;
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            translators.push_back(std::move(translator));
        else
            qWarning("cannot load the translation %s", qUtf8Printable(file));
    }
    return translators;
}

void InstallInterfaceTranslations(InterfaceLanguage language, bool withQtOwn) {
    for (auto& translator : LoadInterfaceTranslations(language, withQtOwn)) {
        // Owned by the application, so it lives as long as the texts it translates.
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}
