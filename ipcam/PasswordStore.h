#pragma once
// Where the IP cameras' passwords are kept: the system's keychain, or, on a machine set up for
// it, the profile without encryption. Asynchronous, as a keychain may ask the user or a
// service; every answer comes later on the caller's thread.
#include <QString>
#include <functional>
#include <optional>

class PasswordStore {
public:
    // A password, or nullopt with the store's words for why none could be read.
    using ReadDone = std::function<void(std::optional<QString> password, QString error)>;
    // Empty on success, else the store's words.
    using WriteDone = std::function<void(QString error)>;

    virtual ~PasswordStore() = default;
    // False when passwords cannot be kept at all here (no keychain service, and the profile
    // fallback is off): the window says so.
    virtual bool Available() const = 0;
    // "keychain" or "profile": where a password written now is kept.
    virtual QString Where() const = 0;
    // Why passwords cannot be kept, while Available() is false.
    virtual QString Trouble() const = 0;
    virtual void Read(const QString& key, ReadDone done) = 0;
    virtual void Write(const QString& key, const QString& password, WriteDone done) = 0;
    virtual void Remove(const QString& key) = 0;
};

// The key of a camera's password: its device number, address and user, so a password never
// goes to another camera after an edit.
QString PasswordKey(int number, const QString& address, const QString& user);
