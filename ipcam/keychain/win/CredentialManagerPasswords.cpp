#include <windows.h>
// wincred.h needs the types windows.h defines.
#include <wincred.h>

#include <QTimer>
#include <string>

#include "ipcam/PasswordWords.h"
#include "ipcam/keychain/KeychainPasswords.h"

namespace {

// The system's words for an error code, in the user's language.
QString SystemText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString words = length != 0 ? QString::fromWCharArray(text, static_cast<int>(length)).trimmed()
                                : QString::fromLatin1(ipcam::words::kSystemError).arg(code);
    if (text != nullptr) LocalFree(text);
    return words;
}

// The Windows Credential Manager of the user who runs the panel: one generic credential a
// camera, kept on this machine only (a camera's password has no business roaming with the
// user's profile). Each call is a quick local one; the answer still comes later, as every
// store's does.
class CredentialManagerPasswords final : public PasswordStore {
public:
    explicit CredentialManagerPasswords(QString service) : service_(std::move(service)) {
        // A look for a name nobody writes tells early whether the store answers at all (a
        // session without a logon profile has none).
        std::optional<QString> password;
        Look(QStringLiteral("availability probe"), password);
    }

    bool Available() const override { return available_; }
    QString Where() const override { return QStringLiteral("keychain"); }
    QString Trouble() const override { return trouble_; }

    void Read(const QString& key, ReadDone done) override {
        std::optional<QString> password;
        const QString error = Look(key, password);
        QTimer::singleShot(0, [done = std::move(done), password, error] { done(password, error); });
    }

    void Write(const QString& key, const QString& password, WriteDone done) override {
        std::wstring target = TargetOf(key);
        std::wstring secret = password.toStdWString();
        CREDENTIALW credential{};
        credential.Type = CRED_TYPE_GENERIC;
        credential.TargetName = target.data();
        credential.CredentialBlobSize = static_cast<DWORD>(secret.size() * sizeof(wchar_t));
        credential.CredentialBlob = reinterpret_cast<LPBYTE>(secret.data());
        credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
        const QString error = CredWriteW(&credential, 0) ? QString() : Failed(GetLastError());
        SecureZeroMemory(secret.data(), secret.size() * sizeof(wchar_t));
        QTimer::singleShot(0, [done = std::move(done), error] { done(error); });
    }

    void Remove(const QString& key) override {
        // Nothing there is what was asked for; anything else has no one to tell.
        CredDeleteW(TargetOf(key).c_str(), CRED_TYPE_GENERIC, 0);
    }

private:
    std::wstring TargetOf(const QString& key) const {
        return (service_ + QLatin1Char('/') + key).toStdWString();
    }

    // Empty and `password` set, empty and nothing found, or the store's words.
    QString Look(const QString& key, std::optional<QString>& password) {
        PCREDENTIALW credential = nullptr;
        if (!CredReadW(TargetOf(key).c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
            const DWORD code = GetLastError();
            return code == ERROR_NOT_FOUND ? QString() : Failed(code);
        }
        password = QString::fromWCharArray(
            reinterpret_cast<const wchar_t*>(credential->CredentialBlob),
            static_cast<int>(credential->CredentialBlobSize / sizeof(wchar_t)));
        SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
        CredFree(credential);
        return QString();
    }

    // A store without a logon session keeps nothing until the panel starts again.
    QString Failed(DWORD code) {
        QString words =
            QString::fromLatin1(ipcam::words::kCredentialManagerRefused).arg(SystemText(code));
        if (code == ERROR_NO_SUCH_LOGON_SESSION) {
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

std::unique_ptr<PasswordStore> MakeKeychainPasswords(const QString& service) {
    return std::make_unique<CredentialManagerPasswords>(service);
}
