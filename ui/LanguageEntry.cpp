/*
 * Fills one submenu with three checkable choices and a closing note. Check marks and clicks go
 * straight to the stored setting, so profile must outlive the entries.
 */
#include "ui/LanguageEntry.h"

#include <QCoreApplication>
#include <optional>

#include "app/InterfaceLanguage.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

namespace {

struct LanguageChoice {
    // The languages are named in themselves, as every program names them.
    QString text;
    // Empty means following the system; it equals an empty stored setting, which then checks that
    // entry.
    std::optional<InterfaceLanguage> language;
};

}  // namespace

void AddLanguageEntry(CDraventDlg& window, Profile& profile) {
    const QString submenu = QCoreApplication::translate("LanguageEntry", "Язык");
    const LanguageChoice choices[] = {
        {QCoreApplication::translate("LanguageEntry", "Как в системе"), std::nullopt},
        {QStringLiteral("Русский"), InterfaceLanguage::Russian},
        {QStringLiteral("English"), InterfaceLanguage::English},
    };
    for (const LanguageChoice& choice : choices) {
        // Copied by value into the lambdas, which run after this function has returned and the
        // local array is gone.
        const std::optional<InterfaceLanguage> language = choice.language;
        window.Menu().Add(
            {choice.text,
             {},
             [&profile, language] { return StoredInterfaceLanguage(profile) == language; },
             [&profile, language] { StoreInterfaceLanguage(profile, language); },
             submenu});
    }
    window.Menu().Add(
        {QCoreApplication::translate("LanguageEntry", "Действует со следующего запуска"),
         {},
         {},
         {},
         submenu});
}
