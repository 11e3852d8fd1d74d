#include "ipcam/PasswordStore.h"

// The user and address go in by one arg() call, so a "%3" inside the user name stays as typed.
QString PasswordKey(int number, const QString& address, const QString& user) {
    return QStringLiteral("camera %1 %2@%3").arg(number).arg(user, address);
}
