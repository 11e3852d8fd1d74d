#include "ui/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// Resources of a static library are registered by hand, outside any namespace.
void InitTranslationResources() { Q_INIT_RESOURCE(dravent_translations); }

namespace {

// Where cmake/Translations.cmake puts the compiled translations in the resources.
const QString kPanelEnglish = QStringLiteral(":/i18n/dravent_en.qm");
const QString kQtRussian = QStringLiteral(":/i18n/qtbase_ru.qm");

bool Install(const QString& file) {
    InitTranslationResources();
    // Owned by the application, so it lives as long as the texts it translates.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator)) return true;
    delete translator;
    qWarning("cannot load the translation %s", qUtf8Printable(file));
    return false;
}

}  // namespace

std::vector<std::string> SystemUiLanguages() {
    std::vector<std::string> names;
    for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
    return names;
}

InterfaceLanguage ProfileInterfaceLanguage(Profile& profile) {
    return ChooseInterfaceLanguage(profile, SystemUiLanguages());
}

bool InstallInterfaceTranslations(InterfaceLanguage language, bool withQtOwn) {
    if (language == InterfaceLanguage::English) return Install(kPanelEnglish);
    return !withQtOwn || Install(kQtRussian);
}
