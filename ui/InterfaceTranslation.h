#pragma once
// The interface's language in Qt: the system's UI languages, and the translations the build
// embedded (the panel's English, Qt's own Russian) installed for the process.
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"

// The system's UI languages, best first, as BCP 47 names.
std::vector<std::string> SystemUiLanguages();

// The language the profile and the system choose, read only (for --help, before the profile is
// written); StartInterfaceLanguage for the panel's own start.
InterfaceLanguage ProfileInterfaceLanguage(Profile& profile);

// The embedded translations of the language: the panel's own for English (its texts are
// Russian) and, where withQtOwn is set, Qt's own for Russian (its standard buttons and
// dialogs). Empty where one could not be loaded (a warning says which).
std::vector<std::unique_ptr<QTranslator>> LoadInterfaceTranslations(InterfaceLanguage language,
                                                                    bool withQtOwn);

// Loads them and installs them for the rest of the process; an application object must exist.
void InstallInterfaceTranslations(InterfaceLanguage language, bool withQtOwn = true);
