/*
 * Runs the keychain store against the system's real Credential Manager: writing, reading back,
 * replacing and removing passwords, and keeping two service names apart. The rig's helpers start a
 * call, run the event loop and return what the callback delivered. Each test removes its keys at
 * its end, since the entries are kept outside the test's own objects.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "ipcam/keychain/KeychainPasswords.h"

namespace {

// The Credential Manager of the user running the test (under Wine, the prefix's own), under
// a service name of this run, so that nothing another run left is seen.
struct CredentialRig {
    // Members are built in this order: the application takes argc, and the store takes the service
    // name.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    QString service = QStringLiteral("dravent-test-%1").arg(QCoreApplication::applicationPid());
    std::unique_ptr<PasswordStore> store = MakeKeychainPasswords(service);

    // What a read answers: the password or nothing, and the store's words.
    struct Answer {
        std::optional<QString> password;
        QString error;
    };

    // The store is a parameter so that a test can look up the same key through another store than
    // the rig's own.
    Answer ReadBack(PasswordStore& from, const QString& key) {
        std::optional<Answer> answer;
        from.Read(key, [&](std::optional<QString> password, const QString& error) {
            answer = Answer{std::move(password), error};
        });
        EXPECT_FALSE(answer) << "a store never answers inside the call";
        QCoreApplication::processEvents();
        EXPECT_TRUE(answer);
        return answer.value_or(Answer{std::nullopt, "no answer"});
    }

    QString Write(const QString& key, const QString& password) {
        // An empty text means success. If the callback never runs, the optional stays empty and
        // "no answer" is returned, which fails a comparison with "".
        std::optional<QString> error;
        store->Write(key, password, [&](const QString& words) { error = words; });
        QCoreApplication::processEvents();
        return error.value_or("no answer");
    }
};

TEST(CredentialManagerPasswords, KeepsEachCamerasPasswordAndForgetsItOnRemove) {
    CredentialRig rig;
    ASSERT_TRUE(rig.store->Available()) << rig.store->Trouble().toStdString();
    EXPECT_EQ(rig.store->Where(), "keychain");
    // The two keys differ in the camera number alone, so a store that ignored it would mix up the
    // passwords.
    const QString first = PasswordKey(3, "https://192.0.2.1:8443", "ad%min/1");
    const QString second = PasswordKey(4, "https://192.0.2.1:8443", "ad%min/1");

    EXPECT_EQ(rig.Write(first, "пароль \\ 1"), "");
    EXPECT_EQ(rig.Write(second, "other"), "");
    EXPECT_EQ(rig.ReadBack(*rig.store, first).password, QString("пароль \\ 1"));
    EXPECT_EQ(rig.ReadBack(*rig.store, second).password, QString("other"));

    // A new password replaces the old one.
    EXPECT_EQ(rig.Write(first, "new"), "");
    EXPECT_EQ(rig.ReadBack(*rig.store, first).password, QString("new"));

    // Remove takes no callback, so its effect is seen through the next read, while the second
    // password must still be there.
    rig.store->Remove(first);
    const CredentialRig::Answer gone = rig.ReadBack(*rig.store, first);
    EXPECT_EQ(gone.password, std::nullopt);
    EXPECT_EQ(gone.error, "") << "a password nobody keeps is no fault";
    EXPECT_EQ(rig.ReadBack(*rig.store, second).password, QString("other"));
    rig.store->Remove(second);
}

TEST(CredentialManagerPasswords, AnotherProgramsPasswordsStayApart) {
    CredentialRig rig;
    const QString key = PasswordKey(1, "192.0.2.7", "admin");
    ASSERT_EQ(rig.Write(key, "secret"), "");
    // The new service name begins with the old one, so a store that matched by prefix would
    // wrongly find the password.
    const auto renamed = MakeKeychainPasswords(rig.service + "-north");
    EXPECT_EQ(rig.ReadBack(*renamed, key).password, std::nullopt);
    // A newly made store with the first name finds the password. This temporary lives until the
    // end of the full expression, and so through the event loop run inside ReadBack.
    EXPECT_EQ(rig.ReadBack(*MakeKeychainPasswords(rig.service), key).password, QString("secret"));
    rig.store->Remove(key);
}

}  // namespace
