#pragma once
// A transport that sends nothing: it keeps each request, answers from a script or by hand, and
// never inside Post, as the real one. With it, timers fired by hand.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "onvif/SoapReply.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"
#include "ui/support/ManualTimer.h"

namespace onvif_test {

struct PostedRequest {
    QUrl url;
    onvif::SoapRequest request;
    onvif::PostOptions options;
    onvif::SoapTransport::Answered answered;
    onvif::SoapTransport::RequestId id = 0;
    bool cancelled = false;
    bool done = false;
    // A fetch (GET) rather than a SOAP post, with its bounds.
    bool fetch = false;
    onvif::FetchOptions fetchOptions{};

    // The action's last path segment: "ContinuousMove", "GetSystemDateAndTime"; "GET" for a
    // fetch.
    QString Operation() const;
    bool Awaited() const { return !cancelled && !done; }
    // The envelope read back (the header too).
    onvif::SoapBody Envelope() const;
    // The text of the first element of that name in the body; "<absent>" when none.
    QString BodyText(const QString& ns, QStringView name) const;
    // The text of an attribute of the first element of that name in the body.
    QString BodyAttribute(const QString& ns, QStringView name, QStringView attribute) const;
    // The UsernameToken's Created; empty when the request carries no token.
    QString TokenCreated() const;
};

class FakeTransport final : public onvif::SoapTransport {
public:
    void SetCredentials(const onvif::Credentials& credentials) override;
    void SetPinnedFingerprint(const QByteArray& fingerprint) override;
    RequestId Post(const QUrl& url, const onvif::SoapRequest& request,
                   const onvif::PostOptions& options, Answered answered) override;
    RequestId Fetch(const QUrl& url, const onvif::FetchOptions& options,
                    Answered answered) override;
    void Cancel(RequestId id) override;

    // The answer to every request of `operation` from now on.
    void Script(const QString& operation, const onvif::TransportAnswer& answer);
    // The answer to the next request of `operation` alone, before the one for all.
    void ScriptOnce(const QString& operation, const onvif::TransportAnswer& answer);
    // Answers the awaited requests that have a scripted answer, and those their answers
    // bring, until none is left; the others stay awaited.
    void Pump();
    void Answer(std::size_t index, const onvif::TransportAnswer& answer);

    // Indexes into posts of the requests still awaited.
    std::vector<std::size_t> Awaited() const;
    // The operations posted from `from` on, in order.
    std::vector<QString> Operations(std::size_t from = 0) const;
    // The last request of `operation`; fails the test when there is none.
    const PostedRequest& Last(const QString& operation) const;

    std::vector<PostedRequest> posts;
    onvif::Credentials credentials;
    bool credentialsSet = false;

private:
    std::map<QString, onvif::TransportAnswer> scripted_;
    std::map<QString, std::deque<onvif::TransportAnswer>> scriptedOnce_;
    RequestId nextId_ = 1;
};

// An HTTP answer with a body; a failure with no answer.
onvif::TransportAnswer Http(const QByteArray& body, int status = 200);
onvif::TransportAnswer Failure(onvif::TransportError error, const QString& detail = {});

// Timers the session makes, kept for the test to fire by hand.
class ManualTimers {
public:
    TimerFactory Factory();
    // The timers still running; fails the test unless exactly one runs.
    ManualTimer& OnlyRunning();
    bool AnyRunning() const;

private:
    std::vector<std::shared_ptr<ManualTimer>> timers_;
};

}  // namespace onvif_test
