#pragma once
// The interface's language in Qt: the system's UI languages, and the translations the build
// embedded (the panel's English, Qt's own Russian) installed for the process.
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"

// The system's UI languages, best first, as BCP 47 names.
std::vector<std::string> SystemUiLanguages();

// The language the profile and the system choose, read only (for --help, before the profile is
// written); StartInterfaceLanguage for the panel's own start.
InterfaceLanguage ProfileInterfaceLanguage(Profile& profile);

// Installs the panel's translation for the language and, where withQtOwn is set, Qt's own (its
// standard buttons and dialogs). Russian needs only Qt's own: the panel's texts are Russian.
// An application object must exist. False when an embedded translation could not be loaded.
bool InstallInterfaceTranslations(InterfaceLanguage language, bool withQtOwn = true);
