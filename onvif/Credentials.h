#pragma once
// A camera's user and password. Deliberately without a stream or debug operator, and the
// password is reached by name only, so no log line prints it by accident.
#include <QString>
#include <utility>

namespace onvif {

class Credentials {
public:
    Credentials() = default;
    Credentials(QString user, QString password)
        : user_(std::move(user)), password_(std::move(password)) {}

    const QString& User() const { return user_; }
    const QString& Password() const { return password_; }
    bool Empty() const { return user_.isEmpty(); }

private:
    QString user_;
    QString password_;
};

}  // namespace onvif
