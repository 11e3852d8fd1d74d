/*
 * Tests the password store that keeps its entries in a profile, the keys those entries go under,
 * and the setting that selects this store. Callbacks arrive through the event loop, so a test must
 * run the loop after a call before it looks at the result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "ipcam/IpCameraStore.h"
#include "ipcam/PasswordStoreChoice.h"
#include "ipcam/ProfilePasswords.h"
#include "support/MemoryProfile.h"

namespace {

// The store answers on the event loop, as a keychain does.
struct StoreRig {
    // The application holds a reference to argc, so argc is declared first and destroyed last.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    MemoryProfile profile;
    ProfilePasswords store{profile};

    // Starts a read, makes sure the callback has not yet run, then runs the loop once. The
    // callback writes to locals of this method, so it has to arrive before the return.
    std::optional<QString> ReadBack(const QString& key) {
        std::optional<QString> read;
        bool answered = false;
        store.Read(key, [&](std::optional<QString> password, const QString& error) {
            EXPECT_TRUE(error.isEmpty());
            read = std::move(password);
            answered = true;
        });
        EXPECT_FALSE(answered) << "a store never answers inside the call";
        QCoreApplication::processEvents();
        EXPECT_TRUE(answered);
        return read;
    }
};

TEST(ProfilePasswords, KeepsEachCamerasPasswordUnderANameThatCannotNest) {
    StoreRig rig;
    // The address and user contain slashes, a backslash and a percent sign, which must not reach
    // the profile as separators.
    const QString key = PasswordKey(3, "http://192.0.2.1/a\\b", "ad%min");
    bool written = false;
    rig.store.Write(key, "пароль 1", [&](const QString& error) { written = error.isEmpty(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(written);
    EXPECT_EQ(rig.ReadBack(key), QString("пароль 1"));
    EXPECT_EQ(rig.ReadBack(PasswordKey(4, "http://192.0.2.1/a\\b", "ad%min")), std::nullopt);
    for (const auto& [name, value] : rig.profile.Values()) {
        // The search starts after the first slash, the one allowed. With no slash at all, npos + 1
        // wraps to 0 and the whole name is searched.
        EXPECT_EQ(name.find_first_of("/\\", name.find('/') + 1), std::string::npos) << name;
    }
    rig.store.Remove(key);
    EXPECT_EQ(rig.ReadBack(key), std::nullopt);
}

TEST(ProfilePasswords, KeysTellCamerasUsersAndAddressesApart) {
    EXPECT_NE(PasswordKey(1, "a", "b"), PasswordKey(2, "a", "b"));
    EXPECT_NE(PasswordKey(1, "a", "b"), PasswordKey(1, "a", "c"));
    EXPECT_NE(PasswordKey(1, "a", "b"), PasswordKey(1, "x", "b"));
}

}  // namespace

namespace {

TEST(PasswordStoreChoice, OnlyTheMachinesOwnSettingPutsPasswordsInTheProfile) {
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    MemoryProfile user;
    MemoryProfile machine;
    // The user's own profile cannot ask for it.
    user.WriteInt(kOnvifSection, kPlainPasswordsName, 1);
    // The machine's profile is still empty here, so the setting is off; further down 2 leaves it
    // off too, and 1 turns it on.
    EXPECT_FALSE(PlainPasswordsAllowed(machine));
    EXPECT_NE(PasswordStoreFor(user, machine, "dravent-test")->Where(), "profile");
    machine.WriteInt(kOnvifSection, kPlainPasswordsName, 2);
    EXPECT_FALSE(PlainPasswordsAllowed(machine));
    machine.WriteInt(kOnvifSection, kPlainPasswordsName, 1);
    EXPECT_EQ(PasswordStoreFor(user, machine, "dravent-test")->Where(), "profile");
}

}  // namespace
