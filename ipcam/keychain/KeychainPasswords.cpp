#include "ipcam/PasswordStore.h"

#include <qt6keychain/keychain.h>
#include <QPointer>

namespace {

class KeychainPasswords final : public QObject, public PasswordStore {
public:
    explicit KeychainPasswords(QString service) : service_(std::move(service)) {
        // A look for a name nobody writes tells early whether a keychain answers at all.
        Read(QStringLiteral("availability probe"), [](std::optional<QString>, const QString&) {});
    }

    bool Available() const override { return available_; }
    QString Where() const override { return QStringLiteral("keychain"); }
    QString Trouble() const override { return trouble_; }

    void Read(const QString& key, ReadDone done) override {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, this, [this, job, done = std::move(done)] {
            if (job->error() == QKeychain::NoError) {
                done(job->textData(), QString());
            } else if (job->error() == QKeychain::EntryNotFound) {
                done(std::nullopt, QString());
            } else {
                done(std::nullopt, Trouble(*job));
            }
        });
        job->start();
    }

    void Write(const QString& key, const QString& password, WriteDone done) override {
        auto* job = new QKeychain::WritePasswordJob(service_);
        job->setKey(key);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, this, [this, job, done = std::move(done)] {
            done(job->error() == QKeychain::NoError ? QString() : Trouble(*job));
        });
        job->start();
    }

    void Remove(const QString& key) override {
        auto* job = new QKeychain::DeletePasswordJob(service_);
        job->setKey(key);
        job->start();
    }

private:
    // A keychain that cannot be reached keeps nothing until the panel starts again.
    QString Trouble(const QKeychain::Job& job) {
        // The library's own words are often just "Unknown error": say which service it was.
        const QString words =
            QStringLiteral("the system's keychain did not answer (%1)").arg(job.errorString());
        if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError) {
            available_ = false;
            trouble_ = words;
        }
        return words;
    }

    QString service_;
    bool available_ = true;
    QString trouble_;
};

}  // namespace

// The module's one entry (KeychainModule.h); the caller owns the store.
extern "C" Q_DECL_EXPORT PasswordStore* DraventMakeKeychainPasswords(const QString& service) {
    return new KeychainPasswords(service);
}
