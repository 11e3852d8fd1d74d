#pragma once
// The keychain over QtKeychain is a module of its own (dravent-keychain.so), loaded when a
// password is first needed, so a panel that never needs one never loads QtKeychain nor asks the
// Secret Service anything. The module exports one function under this name.
#include <QString>

class PasswordStore;

inline constexpr char kKeychainModuleEntry[] = "DraventMakeKeychainPasswords";
using KeychainModuleEntry = PasswordStore* (*)(const QString& service);
