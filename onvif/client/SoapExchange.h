#pragma once
// Posts one camera's requests: each with a fresh UsernameToken on the camera's clock, each told
// to the line monitor with its answer. A request the camera refuses as NotAuthorized is sent
// once more after the camera's clock is read again (the token's time may have been off); a
// second refusal is answered as HttpAuthentication, the one sign of a wrong password.
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <set>

#include "onvif/Credentials.h"
#include "onvif/client/CameraSession.h"
#include "onvif/client/SoapTransport.h"

namespace onvif {

class SoapExchange {
public:
    struct Call {
        QUrl url;
        QString operation;  // for the monitor: "ContinuousMove"
        QString summary;    // for the monitor: the values sent
        std::function<SoapRequest(const Security&)> build;
        PostOptions options;
        // The final answer, never a first NotAuthorized. Not run for a request CancelAll forgot.
        std::function<void(const TransportAnswer&)> answered;
    };
    using Tell = std::function<void(const SessionEvent&)>;
    using UtcNow = std::function<QDateTime()>;

    SoapExchange(SoapTransport& transport, Tell tell);
    ~SoapExchange();
    SoapExchange(const SoapExchange&) = delete;
    SoapExchange& operator=(const SoapExchange&) = delete;

    void SetCredentials(const Credentials& credentials);
    void SetClock(UtcNow now);

    // GetSystemDateAndTime to `device`, without a token; a readable answer sets the offset of
    // every token that follows. `done` gets the answer either way.
    void ReadClock(const QUrl& device, const PostOptions& options,
                   std::function<void(const TransportAnswer&)> done);
    void Post(Call call);
    // Forgets every request still awaiting its answer.
    void CancelAll();

    // The camera's clock minus ours, as last read.
    qint64 ClockOffsetMs() const { return offsetMs_; }
    void SetDevice(const QUrl& device) { device_ = device; }

private:
    void PostOnce(Call call, bool retried);
    void Answered(const Call& call, bool retried, const TransportAnswer& answer);
    SoapTransport::RequestId Send(const QUrl& url, const QString& operation, const QString& summary,
                                  const SoapRequest& request, const PostOptions& options,
                                  std::function<void(const TransportAnswer&)> answered);
    Security MakeSecurity() const;

    SoapTransport& transport_;
    Tell tell_;
    UtcNow now_;
    Credentials credentials_;
    QUrl device_;
    qint64 offsetMs_ = 0;
    std::set<SoapTransport::RequestId> awaited_;
};

}  // namespace onvif
