#include "ipcam/ProfilePasswords.h"

#include <QTimer>
#include <QUrl>
#include <string>

#include "platform/Profile.h"

namespace {

// Percent-encoded, so that no character of an address or user nests or breaks a name.
std::string NameOf(const QString& key) { return QUrl::toPercentEncoding(key).toStdString(); }

}  // namespace

void ProfilePasswords::Read(const QString& key, ReadDone done) {
    const QString password =
        QString::fromStdString(profile_.GetText(kOnvifPasswordsSection, NameOf(key), ""));
    // Answered later, as every store does.
    QTimer::singleShot(0, [done = std::move(done), password] {
        if (password.isEmpty()) {
            done(std::nullopt, QString());
        } else {
            done(password, QString());
        }
    });
}

void ProfilePasswords::Write(const QString& key, const QString& password, WriteDone done) {
    profile_.WriteText(kOnvifPasswordsSection, NameOf(key), password.toStdString());
    QTimer::singleShot(0, [done = std::move(done)] { done(QString()); });
}

void ProfilePasswords::Remove(const QString& key) {
    profile_.WriteText(kOnvifPasswordsSection, NameOf(key), "");
}
