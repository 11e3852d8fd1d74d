#pragma once
// The system's keychain for the IP cameras' passwords: the Secret Service on Linux, the
// Credential Manager on Windows. Builds without a keychain library make a store that keeps
// nothing and says so.
#include <QString>
#include <memory>

#include "ipcam/PasswordStore.h"

// `service`: the name the passwords are filed under (the application's).
std::unique_ptr<PasswordStore> MakeKeychainPasswords(const QString& service);
