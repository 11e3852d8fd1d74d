#pragma once
// The words a password store gives for its trouble: the program's own, in English, each a
// pattern with %1 where a value goes (a system's own text, in the user's language). ui/ shows
// each in the operator's language (DetailTexts).
#include <array>

namespace ipcam::words {

inline constexpr char kNoKeychainService[] = "no keychain service answers";
inline constexpr char kKeychainDenied[] = "the keychain refused access";
inline constexpr char kKeychainCannot[] = "the keychain cannot keep passwords";
inline constexpr char kKeychainCannotDelete[] = "the keychain could not delete the password";
inline constexpr char kKeychainSilent[] = "the system's keychain did not answer";
inline constexpr char kNoKeychainInBuild[] = "this build has no keychain";
inline constexpr char kCredentialManagerRefused[] = "the Windows Credential Manager refused (%1)";
inline constexpr char kSystemError[] = "error %1";
inline constexpr char kNoKeychainModule[] = "the keychain module could not be loaded (%1)";

inline constexpr std::array kAll{
    kNoKeychainService,        kKeychainDenied, kKeychainCannot,
    kKeychainCannotDelete,     kKeychainSilent, kNoKeychainInBuild,
    kCredentialManagerRefused, kSystemError,    kNoKeychainModule,
};

}  // namespace ipcam::words
