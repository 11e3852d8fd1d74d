#include <QTimer>

#include "ipcam/PasswordWords.h"
#include "ipcam/keychain/KeychainPasswords.h"

namespace {

// The store of a build without a keychain library: keeps nothing, and says so.
class NoKeychain final : public PasswordStore {
public:
    bool Available() const override { return false; }
    QString Where() const override { return QString(); }
    QString Trouble() const override { return Why(); }
    void Read(const QString& /*key*/, ReadDone done) override {
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt, Why()); });
    }
    void Write(const QString& /*key*/, const QString& /*password*/, WriteDone done) override {
        QTimer::singleShot(0, [done = std::move(done)] { done(Why()); });
    }
    void Remove(const QString& /*key*/) override {}

private:
    static QString Why() { return QLatin1String(ipcam::words::kNoKeychainInBuild); }
};

}  // namespace

std::unique_ptr<PasswordStore> MakeKeychainPasswords(const QString& /*service*/) {
    return std::make_unique<NoKeychain>();
}
