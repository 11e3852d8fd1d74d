/*
 * Picks the password store by a flag in the machine's profile; the plain store itself writes to
 * the user's profile.
 */
#include "ipcam/PasswordStoreChoice.h"

#include "ipcam/IpCameraStore.h"
#include "ipcam/ProfilePasswords.h"
#include "ipcam/keychain/KeychainPasswords.h"
#include "platform/Profile.h"

// Only exactly 1 allows it: a missing value reads as 0.
bool PlainPasswordsAllowed(Profile& machine) {
    return machine.GetInt(kOnvifSection, kPlainPasswordsName, 0) == 1;
}

std::unique_ptr<PasswordStore> PasswordStoreFor(Profile& user, Profile& machine,
                                                const QString& service) {
    if (PlainPasswordsAllowed(machine)) return std::make_unique<ProfilePasswords>(user);
    return MakeKeychainPasswords(service);
}
