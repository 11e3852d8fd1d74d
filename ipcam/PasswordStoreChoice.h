#pragma once
// Where this machine keeps the IP cameras' passwords: the keychain, unless the machine's
// profile says "Onvif/PlainPasswords" = 1 (the installer's "хранить пароли в профиле без
// шифрования"), then the user's profile.
#include <QString>
#include <memory>
#include <string_view>

#include "ipcam/PasswordStore.h"

class Profile;

inline constexpr std::string_view kPlainPasswordsName = "PlainPasswords";

bool PlainPasswordsAllowed(Profile& machine);
// `service`: the keychain's name for the passwords (the application's).
std::unique_ptr<PasswordStore> PasswordStoreFor(Profile& user, Profile& machine,
                                                const QString& service);
