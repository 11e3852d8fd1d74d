// The keychain over QtKeychain is a module the program loads when a password is first needed:
// making the store loads nothing, the first request loads the module beside the program (here,
// a copy beside this test), and the module makes a keychain store. No Secret Service runs here,
// so what the keychain answers is not asked.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>
#include <memory>

#include "ipcam/keychain/KeychainModule.h"
#include "ipcam/keychain/KeychainPasswords.h"

namespace {

QString ModuleBesideTest() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/dravent-keychain.so");
}

bool InProcess(const QString& path) {
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);  // drops the reference this look took
    return true;
}

TEST(LazyKeychain, LoadsTheModuleAtTheFirstRequest) {
    const auto store = MakeKeychainPasswords(QStringLiteral("dravent-test"));
    EXPECT_EQ(store->Where(), QStringLiteral("keychain"));
    EXPECT_TRUE(store->Available());
    EXPECT_FALSE(InProcess(ModuleBesideTest()));
    EXPECT_FALSE(InProcess(QStringLiteral("libqt6keychain.so.1")));

    store->Remove(QStringLiteral("nobody writes this"));
    EXPECT_TRUE(InProcess(ModuleBesideTest()));
    EXPECT_TRUE(InProcess(QStringLiteral("libqt6keychain.so.1")));
    EXPECT_EQ(store->Where(), QStringLiteral("keychain"));
}

TEST(LazyKeychain, TheModuleMakesAKeychainStore) {
    QLibrary module(ModuleBesideTest());
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    const auto make = reinterpret_cast<KeychainModuleEntry>(module.resolve(kKeychainModuleEntry));
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<PasswordStore> store(make(QStringLiteral("dravent-test")));
    EXPECT_EQ(store->Where(), QStringLiteral("keychain"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
