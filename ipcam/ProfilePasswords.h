#pragma once
// Passwords kept in the profile without encryption, section `[OnvifPasswords]`: only on a
// machine whose installer was told so (a kiosk without a keychain service).
#include "ipcam/PasswordStore.h"

class Profile;

inline constexpr std::string_view kOnvifPasswordsSection = "OnvifPasswords";

class ProfilePasswords final : public PasswordStore {
public:
    explicit ProfilePasswords(Profile& profile) : profile_(profile) {}
    bool Available() const override { return true; }
    QString Where() const override { return QStringLiteral("profile"); }
    QString Trouble() const override { return {}; }
    void Read(const QString& key, ReadDone done) override;
    void Write(const QString& key, const QString& password, WriteDone done) override;
    // Leaves an empty value: the profile cannot forget a name.
    void Remove(const QString& key) override;

private:
    Profile& profile_;
};
