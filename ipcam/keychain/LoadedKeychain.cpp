/*
 * Stands in for the keychain store and passes calls on to the real one, which it loads from a
 * module on first use. Read, Write and Remove go through Store(), which tries the load once; the
 * state queries only look at what is there and never trigger it.
 */
#include <utility>

#include "ipcam/PasswordWords.h"
#include "ipcam/ProgramModule.h"
#include "ipcam/keychain/KeychainModule.h"
#include "ipcam/keychain/KeychainPasswords.h"

namespace {

// The keychain module, loaded at the first Read, Write or Remove. Until then it claims to keep
// passwords, as the keychain itself does until it has been asked.
class LoadedKeychain final : public PasswordStore {
public:
    explicit LoadedKeychain(QString service) : service_(std::move(service)) {}

    // Before the first load trouble_ is empty, which gives true; a failed load fills it and turns
    // the answer to false.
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
            // Set before loading and never cleared, so after a failure later calls get null and
            // the same trouble_ without another try.
            tried_ = true;
            Load();
        }
        return store_.get();
    }

    void Load() {
        QString why;
        const auto make = reinterpret_cast<KeychainModuleEntry>(
            LoadModuleEntry(ProgramModuleCandidates(QStringLiteral("dravent-keychain")),
                            kKeychainModuleEntry, why));
        if (make == nullptr) {
            trouble_ = QString::fromLatin1(ipcam::words::kNoKeychainModule).arg(why);
            return;
        }
        // The entry returns a raw pointer that the caller owns; store_ takes it over here.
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
