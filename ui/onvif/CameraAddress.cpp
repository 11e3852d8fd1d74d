/*
 * Checks typed text by parsing it as a strict URL and refusing all parts beyond scheme, host and
 * port.
 */
#include "ui/onvif/CameraAddress.h"

#include <QUrl>

bool IsCameraAddress(const QString& address) {
    const QString typed = address.trimmed();
    if (typed.isEmpty() || typed.contains(QLatin1Char(' '))) return false;
    const bool hasScheme = typed.contains(QStringLiteral("://"));
    const QUrl url(hasScheme ? typed : QStringLiteral("http://") + typed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return false;
    const QString path = url.path();
    return (path.isEmpty() || path == QLatin1String("/")) && !url.hasQuery() &&
           !url.hasFragment() && url.userInfo().isEmpty();
}
