#include "platform/qt/QtMessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/qt/QtText.h"
#include "platform/qt/TopLevelWindows.h"

namespace {
// The texts come marked in the context "MessageBoxes" (or already translated, or untranslated
// words of the original): shown in the interface's language.
QString Translated(std::string_view text) {
    return QCoreApplication::translate("MessageBoxes",
                                       QByteArray(text.data(), qsizetype(text.size())));
}

void Run(const QString& text, const QString& caption, QMessageBox::Icon icon, QWidget* owner) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // exec runs an event loop of its own, so timers and other events are still handled while the
    // caller waits here.
    box.exec();
}
}  // namespace

void QtMessageBoxes::Show(std::string_view text, std::string_view caption, BoxIcon icon,
                          std::string_view ownerCaption) {
    QWidget* owner = ownerCaption.empty() ? nullptr : FindTopLevel(ownerCaption);
    Run(Translated(text), Translated(caption),
        icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Warning, owner);
}

void QtMessageBoxes::ShowApp(std::string_view text) {
    Run(Translated(text), QCoreApplication::applicationName(), QMessageBox::Warning, nullptr);
}
