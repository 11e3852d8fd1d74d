#pragma once
// The system's keychain for the IP cameras' passwords: the Secret Service through QtKeychain
// on Linux (a build without it makes a store that keeps nothing and says so), the Credential
// Manager on Windows (win/).
#include <QString>
#include <memory>

#include "ipcam/PasswordStore.h"

// `service`: the name the passwords are filed under (the application's).
std::unique_ptr<PasswordStore> MakeKeychainPasswords(const QString& service);
