/*
 * Keeps application settings as "section/name" entries of one QSettings object, which each
 * constructor opens on a different store. Both getters look up the joined key and turn the stored
 * value into text before using it. Both writers end in Write(), which flushes at once and notes a
 * failure in writesStored_.
 */
#include "platform/qt/QtProfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "platform/qt/QtText.h"

namespace {
const QString kOrganisation = QStringLiteral("Kelmora");

QString ApplicationName() {
    const QString name = QCoreApplication::applicationName();
    // completeBaseName() drops only the last suffix, so "panel.v2.exe" gives "panel.v2". The path
    // needs a QCoreApplication, so the default profile is to be constructed after it.
    return name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                          : name;
}

QString Key(std::string_view section, std::string_view name) {
    return ToQString(section) + QLatin1Char('/') + ToQString(name);
}

// An INI file reads an unquoted text with commas as a list; it is still one text.
QString AsText(const QVariant& value) {
    // An unquoted a,b,c arrives as the list {a, b, c}, for which toString() would give an empty
    // text; joining restores "a,b,c".
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
}  // namespace

QtProfile::QtProfile()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kOrganisation, ApplicationName())) {}

QtProfile::QtProfile(const QString& organisation, const QString& application)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            organisation, application)) {}

QtProfile::QtProfile(const QString& iniFilePath)
    : settings_(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {}

QtProfile::QtProfile(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

std::unique_ptr<QtProfile> QtProfile::OfThisMachine() {
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<QtProfile>(new QtProfile(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::SystemScope, kOrganisation, ApplicationName())));
}

std::string QtProfile::GetText(std::string_view section, std::string_view name,
                               std::string_view defaultValue) {
    const QVariant value = settings_->value(Key(section, name));
    // Only a missing entry gives the default; a stored empty text is returned as empty.
    if (!value.isValid()) return std::string(defaultValue);
    return AsText(value).toStdString();
}

int32_t QtProfile::GetInt(std::string_view section, std::string_view name, int32_t defaultValue) {
    const QVariant value = settings_->value(Key(section, name));
    if (!value.isValid()) return defaultValue;
    bool isInt = false;
    // A number stored as text and one stored as an integer read alike this way. Text such as
    // "12x", or a value beyond int, clears isInt and gives the default.
    const int number = AsText(value).toInt(&isInt);
    return isInt ? number : defaultValue;
}

void QtProfile::WriteText(std::string_view section, std::string_view name, std::string_view value) {
    Write(section, name, ToQString(value));
}

void QtProfile::WriteInt(std::string_view section, std::string_view name, int32_t value) {
    Write(section, name, value);
}

void QtProfile::Write(std::string_view section, std::string_view name, const QVariant& value) {
    settings_->setValue(Key(section, name), value);
    // Stored at once, so nothing is lost however the process ends.
    settings_->sync();
    // The flag is never set back to true, so one failed write stays visible after later ones
    // succeed.
    if (settings_->status() != QSettings::NoError) writesStored_ = false;
}
