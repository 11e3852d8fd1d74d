#pragma once
// The application profile in QSettings: organisation "Kelmora", application named after the
// executable, values grouped by section. On Windows this is the per-user registry key.
#include <QSettings>
#include <memory>

#include "platform/Profile.h"

class QtProfile final : public Profile {
public:
    // The native per-user profile of this application.
    QtProfile();
    QtProfile(const QString& organisation, const QString& application);
    // A profile kept in this INI file (tests, portable use).
    explicit QtProfile(const QString& iniFilePath);
    // The profile an administrator or the installer sets for every user of this machine (the
    // machine's registry hive on Windows, /etc/xdg on Linux); read, never written by the panel.
    static std::unique_ptr<QtProfile> OfThisMachine();

    std::string GetText(std::string_view section, std::string_view name,
                        std::string_view defaultValue) override;
    int32_t GetInt(std::string_view section, std::string_view name, int32_t defaultValue) override;
    void WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;
    void WriteInt(std::string_view section, std::string_view name, int32_t value) override;

    // False once a write could not be stored (profile writes report no error to their callers).
    bool WritesStored() const { return writesStored_; }

private:
    explicit QtProfile(std::unique_ptr<QSettings> settings);
    void Write(std::string_view section, std::string_view name, const QVariant& value);

    std::unique_ptr<QSettings> settings_;
    bool writesStored_ = true;
};
