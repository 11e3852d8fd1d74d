#include "ipcam/PasswordStore.h"

#include <qt6keychain/keychain.h>
#include <QPointer>

#include "ipcam/PasswordWords.h"

namespace {

class KeychainPasswords final : public QObject, public PasswordStore {
public:
    explicit KeychainPasswords(QString service) : service_(std::move(service)) {
        // A look for a name nobody writes tells early whether a keychain answers at all.
        Read(QStringLiteral("availability probe"), [](std::optional<QString>, const QString&) {});
    }

    // Starts out true and turns false only when a job's failure has come back, so right after
    // construction it is not yet an answer.
    bool Available() const override { return available_; }
    QString Where() const override { return QStringLiteral("keychain"); }
    QString Trouble() const override { return trouble_; }

    void Read(const QString& key, ReadDone done) override {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        job->setKey(key);
        // With `this` as context, a store destroyed before the job ends drops the connection, and
        // `done` is then never called. The job deletes itself after finishing, so nothing here
        // does.
        QObject::connect(job, &QKeychain::Job::finished, this, [this, job, done = std::move(done)] {
            if (job->error() == QKeychain::NoError) {
                done(job->textData(), QString());
            } else if (job->error() == QKeychain::EntryNotFound) {
                // A missing entry is no failure: the error stays empty, which tells it apart from
                // the case below.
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

    // Nobody listens for the result, so a failed removal neither reaches the caller nor changes
    // Available().
    void Remove(const QString& key) override {
        auto* job = new QKeychain::DeletePasswordJob(service_);
        job->setKey(key);
        job->start();
    }

private:
    // The library's own words are English, and often just "Unknown error": its code in the
    // program's words, which the window shows in the operator's language.
    static QString WordsOf(QKeychain::Error error) {
        switch (error) {
            case QKeychain::NoBackendAvailable:
                return QLatin1String(ipcam::words::kNoKeychainService);
            case QKeychain::AccessDenied:
            case QKeychain::AccessDeniedByUser: return QLatin1String(ipcam::words::kKeychainDenied);
            case QKeychain::NotImplemented: return QLatin1String(ipcam::words::kKeychainCannot);
            case QKeychain::CouldNotDeleteEntry:
                return QLatin1String(ipcam::words::kKeychainCannotDelete);
            default: return QLatin1String(ipcam::words::kKeychainSilent);
        }
    }

    // A keychain that cannot be reached keeps nothing until the panel starts again.
    QString Trouble(const QKeychain::Job& job) {
        QString words = WordsOf(job.error());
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
