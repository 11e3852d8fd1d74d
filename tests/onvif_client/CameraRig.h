#pragma once
// A camera session over the scripted transport: the camera's answers as SOAP documents, the
// signals the session gave, and a connect to a camera that can move.
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "FakeTransport.h"
#include "OnvifTestDocuments.h"
#include "onvif/client/CameraSession.h"

namespace onvif_test {

// Our clock in every test; the camera's runs an hour and two seconds ahead unless told.
inline const QDateTime kOurNow(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);

QByteArray ClockDocument(const QDateTime& utc);
// GetServices naming media, PTZ (and imaging) under `base` ("http://10.0.0.5:80").
QByteArray ServicesDocument(const QString& base, bool imaging, bool ptz = true);
QByteArray CapabilitiesDocument(const QString& base);
struct ProfileText {
    QString token;
    QString ptzConfiguration;  // empty: no PTZ
    QString videoSource;
};
QByteArray ProfilesDocument(const std::vector<ProfileText>& profiles);
QByteArray NodesDocument(bool panTilt, bool zoom, const std::vector<QString>& auxiliary);
// PTZTimeout Min and Max as xs:duration; none: no range stated.
QByteArray OptionsDocument(const std::optional<std::pair<QString, QString>>& timeout);
// A null name writes no Name element.
QByteArray PresetsDocument(const std::vector<std::pair<QString, QString>>& tokensAndNames);
QByteArray FocusDocument(double min, double max);
// An answer with an empty body element, e.g. "ptz:StopResponse".
QByteArray EmptyAnswer(const QString& element);

// What the scripted camera answers while the session connects.
struct CameraScript {
    QDateTime cameraClock = kOurNow.addSecs(3602);
    QString reportedBase = QStringLiteral("http://127.0.0.1:8080");
    bool imaging = true;
    std::vector<ProfileText> profiles{{"main", "ptzcfg", "vs1"}};
    bool panTilt = true;
    bool zoom = true;
    std::vector<QString> auxiliary{};
    std::optional<std::pair<QString, QString>> timeout{{"PT1S", "PT1M"}};
    std::vector<std::pair<QString, QString>> presets{};
    std::pair<double, double> focus{-7, 7};
};

// Scripts the connect's answers on a transport; replaces those scripted before.
void ScriptCamera(FakeTransport& transport, const CameraScript& script);

class CameraRig {
public:
    explicit CameraRig(const CameraScript& script = {});

    // Scripts the connect's answers; replaces those scripted before.
    void ScriptCamera(const CameraScript& script);
    // Configures "127.0.0.1:8080" with admin/secret, connects and pumps the answers.
    void Connect(onvif::CameraSettings settings = {});
    // The requests posted since the connect finished.
    std::vector<QString> Sent() const { return transport.Operations(connectPosts); }
    // Whether an event of `operation` with that summary and failure was told.
    bool Told(const QString& operation, const QString& summaryPart, bool failed) const;

    FakeTransport transport;
    ManualTimers timers;
    onvif::CameraSession session;
    std::vector<onvif::SessionStatus> statuses;
    std::vector<onvif::CameraOffer> offers;
    std::vector<onvif::SessionEvent> events;
    std::vector<onvif::PtzStatus> positions;
    std::size_t connectPosts = 0;
};

}  // namespace onvif_test
