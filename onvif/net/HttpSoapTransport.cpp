#include "onvif/net/HttpSoapTransport.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <utility>

#include "onvif/client/DetailWords.h"
#include "onvif/net/CertificatePin.h"

namespace onvif {
namespace {

// A stale nonce may come again while requests overlap; more than this is a camera in a loop.
constexpr int kStaleResends = 2;

// The request target as the request line carries it, which Digest signs.
QByteArray RequestTarget(const QUrl& url) {
    const QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return target.isEmpty() ? QByteArray("/") : target;
}

bool IsHttps(const QUrl& url) { return url.scheme().compare("https", Qt::CaseInsensitive) == 0; }

void UseOnlyWhatWeAsk(QNetworkAccessManager& network) {
    // Cameras sit on the local network: a desktop proxy would only stand in the way.
    network.setProxy(QNetworkProxy::NoProxy);
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Qt Network's own texts are English: the known codes in the program's words, which the
// window shows in the operator's language; any other by its number.
QString NetworkFailureWords(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError: return QLatin1String(words::kConnectionRefused);
        case QNetworkReply::RemoteHostClosedError: return QLatin1String(words::kConnectionClosed);
        case QNetworkReply::HostNotFoundError:
            return QString::fromLatin1(words::kHostNotFound).arg(reply.url().host());
        case QNetworkReply::TimeoutError: return QLatin1String(words::kConnectionTimedOut);
        case QNetworkReply::SslHandshakeFailedError: return QLatin1String(words::kTlsFailed);
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError: return QLatin1String(words::kNetworkDown);
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
            return QLatin1String(words::kProxyFailed);
        default: return QString::fromLatin1(words::kNetworkError).arg(int(reply.error()));
    }
}

TransportAnswer Failure(TransportError error, QString detail, QByteArray fingerprint = {}) {
    TransportAnswer answer;
    answer.error = error;
    answer.detail = std::move(detail);
    answer.peerFingerprint = std::move(fingerprint);
    return answer;
}

}  // namespace

struct HttpSoapTransport::Pending {
    RequestId id = 0;
    QUrl url;
    SoapRequest request;
    bool urgent = false;
    // A fetch: a GET of a file, cut off past maxBytes.
    bool fetch = false;
    qint64 maxBytes = 0;
    Answered answered;
    std::unique_ptr<OneShotTimer> wait;
    QNetworkReply* reply = nullptr;
    // The context of the reply's connections: dropped before the reply is aborted.
    std::unique_ptr<QObject> listening;
    bool challengeAnswered = false;
    int staleResends = 0;
    QByteArray fingerprint;

    // Lets the reply go without hearing from it again.
    void DropReply() {
        listening.reset();
        if (QNetworkReply* gone = std::exchange(reply, nullptr)) {
            gone->abort();
            gone->deleteLater();
        }
    }
};

HttpSoapTransport::HttpSoapTransport(TimerFactory timers) : timers_(std::move(timers)) {
    UseOnlyWhatWeAsk(network_);
    UseOnlyWhatWeAsk(urgentNetwork_);
}

HttpSoapTransport::~HttpSoapTransport() {
    for (auto& [id, pending] : pending_) pending->DropReply();
    pending_.clear();
}

void HttpSoapTransport::SetCredentials(const Credentials& credentials) {
    digest_.SetCredentials(credentials);
}

void HttpSoapTransport::SetPinnedFingerprint(const QByteArray& fingerprint) {
    const QByteArray pinned = fingerprint.toLower();
    if (pinned == pinned_) return;
    pinned_ = pinned;
    // A kept connection was checked against the old pin: the next request shakes hands anew.
    network_.clearConnectionCache();
    urgentNetwork_.clearConnectionCache();
}

SoapTransport::RequestId HttpSoapTransport::Post(const QUrl& url, const SoapRequest& request,
                                                 const PostOptions& options, Answered answered) {
    auto pending = std::make_unique<Pending>();
    pending->url = url;
    pending->request = request;
    pending->urgent = options.urgent;
    pending->answered = std::move(answered);
    return Start(std::move(pending), options.wait);
}

SoapTransport::RequestId HttpSoapTransport::Fetch(const QUrl& url, const FetchOptions& options,
                                                  Answered answered) {
    auto pending = std::make_unique<Pending>();
    pending->url = url;
    pending->fetch = true;
    pending->maxBytes = options.maxBytes;
    pending->answered = std::move(answered);
    return Start(std::move(pending), options.wait);
}

SoapTransport::RequestId HttpSoapTransport::Start(std::unique_ptr<Pending> pending,
                                                  std::chrono::milliseconds wait) {
    const RequestId id = ++lastId_;
    pending->id = id;
    pending->wait = timers_();
    Pending& posted = *pending;
    pending_.emplace(id, std::move(pending));
    posted.wait->Start(wait, [this, id, wait] {
        Finish(id, Failure(TransportError::TimedOut,
                           QString::fromLatin1(words::kNoAnswerWithin).arg(wait.count())));
    });
    Send(posted);
    return id;
}

void HttpSoapTransport::CheckSize(RequestId id, qint64 size) {
    const auto found = pending_.find(id);
    if (found == pending_.end() || !found->second->fetch || size <= found->second->maxBytes) return;
    Finish(id, Failure(TransportError::TooLarge,
                       QString::fromLatin1(words::kMoreThanBytes).arg(found->second->maxBytes)));
}

void HttpSoapTransport::Cancel(RequestId id) {
    later_.Cancel(id);
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    found->second->DropReply();
    pending_.erase(found);
}

void HttpSoapTransport::Send(Pending& pending) {
    QNetworkRequest http(pending.url);
    if (!pending.fetch)
        http.setHeader(QNetworkRequest::ContentTypeHeader, pending.request.ContentType());
    // One POST on one HTTP/1.1 connection at a time, so an urgent post is never multiplexed
    // behind a slow answer; and Qt answers no challenge of its own.
    http.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    http.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    const QByteArray authorization =
        digest_.Authorization(pending.fetch ? "GET" : "POST", RequestTarget(pending.url));
    if (!authorization.isEmpty()) http.setRawHeader("Authorization", authorization);

    QNetworkAccessManager& network = pending.urgent ? urgentNetwork_ : network_;
    pending.DropReply();
    pending.listening = std::make_unique<QObject>();
    pending.reply =
        pending.fetch ? network.get(http) : network.post(http, pending.request.envelope);
    const RequestId id = pending.id;
    QObject* context = pending.listening.get();
    if (pending.fetch) {
        // Cut off as soon as the announced or the received size passes the bound.
        QObject::connect(pending.reply, &QNetworkReply::metaDataChanged, context, [this, id] {
            const auto found = pending_.find(id);
            if (found == pending_.end()) return;
            const QVariant length =
                found->second->reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid()) CheckSize(id, length.toLongLong());
        });
        QObject::connect(pending.reply, &QNetworkReply::downloadProgress, context,
                         [this, id](qint64 received, qint64) { CheckSize(id, received); });
    }
    QObject::connect(pending.reply, &QNetworkReply::finished, context,
                     [this, id] { OnFinished(id); });
    QObject::connect(pending.reply, &QNetworkReply::sslErrors, context,
                     [this, id](const QList<QSslError>& errors) { OnSslErrors(id, errors); });
    QObject::connect(pending.reply, &QNetworkReply::encrypted, context,
                     [this, id] { OnEncrypted(id); });
}

void HttpSoapTransport::OnFinished(RequestId id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    Pending& pending = *found->second;
    QNetworkReply& reply = *pending.reply;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        Finish(id, Failure(TransportError::Unreachable, NetworkFailureWords(reply),
                           pending.fingerprint));
        return;
    }
    // The last gate before the answer is used: a connection kept from before is checked too.
    if (IsHttps(pending.url) && !PassesPin(pending, reply.sslConfiguration().peerCertificate())) {
        return;
    }
    if (status.toInt() == 401 && ResendsAfterChallenge(pending, reply)) {
        Send(pending);
        return;
    }
    TransportAnswer answer;
    answer.error =
        status.toInt() == 401 ? TransportError::HttpAuthentication : TransportError::None;
    answer.httpStatus = status.toInt();
    answer.body = reply.readAll();
    if (pending.fetch && answer.body.size() > pending.maxBytes) {
        Finish(id, Failure(TransportError::TooLarge,
                           QString::fromLatin1(words::kMoreThanBytes).arg(pending.maxBytes)));
        return;
    }
    answer.peerFingerprint = pending.fingerprint;
    if (answer.error == TransportError::HttpAuthentication) {
        answer.detail = QLatin1String(words::kUserRefused);
    }
    Finish(id, std::move(answer));
}

bool HttpSoapTransport::ResendsAfterChallenge(Pending& pending, QNetworkReply& reply) {
    switch (digest_.Take(reply.rawHeader("WWW-Authenticate"))) {
        case DigestChallenged::Unanswerable: return false;
        case DigestChallenged::Stale:
            if (pending.staleResends < kStaleResends) {
                ++pending.staleResends;
                return true;
            }
            break;
        case DigestChallenged::Fresh: break;
    }
    // A challenge answered with our credentials and refused again: they are wrong.
    return !std::exchange(pending.challengeAnswered, true);
}

void HttpSoapTransport::OnSslErrors(RequestId id, const QList<QSslError>& errors) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    Pending& pending = *found->second;
    QSslCertificate shown = pending.reply->sslConfiguration().peerCertificate();
    if (shown.isNull() && !errors.isEmpty()) shown = errors.first().certificate();
    // The pinned certificate is trusted as it is: self-signed, for another name, expired.
    if (PassesPin(pending, shown)) pending.reply->ignoreSslErrors();
}

void HttpSoapTransport::OnEncrypted(RequestId id) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    Pending& pending = *found->second;
    // Checked before the request goes out, also when an authority vouches for the certificate.
    PassesPin(pending, pending.reply->sslConfiguration().peerCertificate());
}

bool HttpSoapTransport::PassesPin(Pending& pending, const QSslCertificate& shown) {
    const QByteArray fingerprint = CertificateFingerprint(shown);
    if (!fingerprint.isEmpty()) pending.fingerprint = fingerprint;
    switch (CheckPin(pinned_, pending.fingerprint)) {
        case PinCheck::Matches: return true;
        case PinCheck::NonePinned:
            Finish(pending.id,
                   Failure(TransportError::CertificateUnknown,
                           QLatin1String(words::kCertificateNotConfirmed), pending.fingerprint));
            return false;
        case PinCheck::Changed:
            Finish(pending.id,
                   Failure(TransportError::CertificateChanged,
                           QLatin1String(words::kAnotherCertificate), pending.fingerprint));
            return false;
    }
    return false;
}

void HttpSoapTransport::Finish(RequestId id, TransportAnswer answer) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    std::unique_ptr<Pending> pending = std::move(found->second);
    pending_.erase(found);
    pending->DropReply();
    // Told from the event loop: a reply is never deleted inside its own signal.
    later_.Tell(id, std::move(pending->answered), std::move(answer));
}

}  // namespace onvif
