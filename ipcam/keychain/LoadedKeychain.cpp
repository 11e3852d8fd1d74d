#include <QCoreApplication>
#include <QLibrary>
#include <utility>

#include "ipcam/PasswordWords.h"
#include "ipcam/keychain/KeychainModule.h"
#include "ipcam/keychain/KeychainPasswords.h"

namespace {

// Where the module lies from the program: installed in the program's private library folder
// (DRAVENT_KEYCHAIN_MODULE_DIR, relative to bin/), in a build tree beside it.
QStringList ModuleCandidates() {
    const QString here = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString name = QStringLiteral("dravent-keychain.so");
    return {here + QStringLiteral(DRAVENT_KEYCHAIN_MODULE_DIR "/") + name, here + name};
}

// The keychain module, loaded at the first Read, Write or Remove. Until then it claims to keep
// passwords, as the keychain itself does until it has been asked.
class LoadedKeychain final : public PasswordStore {
public:
    explicit LoadedKeychain(QString service) : service_(std::move(service)) {}

    bool Available() const override { return store_ ? store_->Available() : trouble_.isEmpty(); }
    QString Where() const override { return QStringLiteral("keychain"); }
    QString Trouble() const override { return store_ ? store_->Trouble() : trouble_; }

    void Read(const QString& key, ReadDone done) override {
        if (PasswordStore* store = Store()) return store->Read(key, std::move(done));
        done(std::nullopt, trouble_);
    }
    void Write(const QString& key, const QString& password, WriteDone done) override {
        if (PasswordStore* store = Store()) return store->Write(key, password, std::move(done));
        done(trouble_);
    }
    void Remove(const QString& key) override {
        if (PasswordStore* store = Store()) store->Remove(key);
    }

private:
    PasswordStore* Store() {
        if (!tried_) {
            tried_ = true;
            Load();
        }
        return store_.get();
    }

    void Load() {
        QLibrary module;
        QString why;
        for (const QString& candidate : ModuleCandidates()) {
            module.setFileName(candidate);
            if (module.load()) break;
            if (why.isEmpty()) why = module.errorString();
        }
        if (!module.isLoaded()) {
            trouble_ = QString::fromLatin1(ipcam::words::kNoKeychainModule).arg(why);
            return;
        }
        // Kept loaded: QLibrary leaves a module in the process when it goes.
        const auto make =
            reinterpret_cast<KeychainModuleEntry>(module.resolve(kKeychainModuleEntry));
        if (make == nullptr) {
            trouble_ = QStringLiteral("the keychain module has no %1").arg(kKeychainModuleEntry);
            return;
        }
        store_.reset(make(service_));
    }

    QString service_;
    bool tried_ = false;
    std::unique_ptr<PasswordStore> store_;
    QString trouble_;
};

}  // namespace

std::unique_ptr<PasswordStore> MakeKeychainPasswords(const QString& service) {
    return std::make_unique<LoadedKeychain>(service);
}
