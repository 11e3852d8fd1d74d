#pragma once
// The SoapTransport of the program: HTTP/1.1 POSTs through Qt Network on the UI thread, with
// keep-alive connections, HTTP Digest answered by us (the challenge kept, so later requests
// authorize at once) and https pinned to a certificate fingerprint instead of an authority.
#include <QNetworkAccessManager>
#include <QObject>
#include <map>
#include <memory>

#include "onvif/client/DigestSession.h"
#include "onvif/client/LaterAnswers.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"

class QNetworkReply;
class QSslCertificate;
class QSslError;

namespace onvif {

class HttpSoapTransport final : public SoapTransport {
public:
    // Each request's wait runs on a timer made by `timers`.
    explicit HttpSoapTransport(TimerFactory timers);
    // Aborts what is open; no answer is told after this.
    ~HttpSoapTransport() override;
    HttpSoapTransport(const HttpSoapTransport&) = delete;
    HttpSoapTransport& operator=(const HttpSoapTransport&) = delete;

    void SetCredentials(const Credentials& credentials) override;
    void SetPinnedFingerprint(const QByteArray& fingerprint) override;
    RequestId Post(const QUrl& url, const SoapRequest& request, const PostOptions& options,
                   Answered answered) override;
    RequestId Fetch(const QUrl& url, const FetchOptions& options, Answered answered) override;
    void Cancel(RequestId id) override;

private:
    struct Pending;

    RequestId Start(std::unique_ptr<Pending> pending, std::chrono::milliseconds wait);
    void Send(Pending& pending);
    // A fetch that announces or brings more than its bound is cut off.
    void CheckSize(RequestId id, qint64 size);
    void OnFinished(RequestId id);
    void OnSslErrors(RequestId id, const QList<QSslError>& errors);
    void OnEncrypted(RequestId id);
    // True when the reply's certificate may be used; otherwise the request is answered.
    bool PassesPin(Pending& pending, const QSslCertificate& shown);
    bool ResendsAfterChallenge(Pending& pending, QNetworkReply& reply);
    // Ends the request and tells its answer later, from the event loop.
    void Finish(RequestId id, TransportAnswer answer);

    TimerFactory timers_;
    DigestSession digest_;
    QByteArray pinned_;
    RequestId lastId_ = 0;
    std::map<RequestId, std::unique_ptr<Pending>> pending_;
    // Answers on their way to the caller: a Cancel still takes them back.
    LaterAnswers later_;
    QNetworkAccessManager network_;
    // Urgent posts (a Stop) on connections of their own, never behind an awaited answer.
    QNetworkAccessManager urgentNetwork_;
};

}  // namespace onvif
