/*
 * Carries each call from Post through PostOnce and Send to the transport, and its answer back
 * through Answered, which either hands it to the caller or reads the clock and posts again. All
 * calls share the credentials, the clock offset and the set of awaited ids. SetDevice must have
 * been called before a refusal comes, since the clock is read from that URL.
 */
#include "onvif/client/SoapExchange.h"

#include "onvif/DeviceReplies.h"
#include "onvif/DeviceRequests.h"
#include "onvif/SoapReply.h"
#include "onvif/UsernameToken.h"
#include "onvif/client/DetailWords.h"
#include "onvif/client/SessionEvents.h"

namespace onvif {
namespace {

// Judges by the SOAP fault in the body, not by the HTTP status. An answer with a transport error,
// HTTP 401 included, is not counted here and so leads to no second try.
bool RefusedAsNotAuthorized(const TransportAnswer& answer) {
    if (answer.error != TransportError::None) return false;
    const auto body = ReadSoapBody(answer.body);
    return !body.Ok() && body.Failure().kind == ReplyFailure::Kind::Fault &&
           body.Failure().fault.NotAuthorized();
}

}  // namespace

SoapExchange::SoapExchange(SoapTransport& transport, Tell tell)
    : transport_(transport),
      tell_(std::move(tell)),
      now_([] { return QDateTime::currentDateTimeUtc(); }) {}

// The callbacks held by the transport capture this object, so they must be forgotten before it
// goes.
SoapExchange::~SoapExchange() { CancelAll(); }

void SoapExchange::SetCredentials(const Credentials& credentials) { credentials_ = credentials; }

void SoapExchange::SetClock(UtcNow now) { now_ = std::move(now); }

void SoapExchange::ReadClock(const QUrl& device, const PostOptions& options,
                             std::function<void(const TransportAnswer&)> done) {
    Send(device, QStringLiteral("GetSystemDateAndTime"), {}, GetSystemDateAndTime(), options,
         [this, done = std::move(done)](const TransportAnswer& answer) {
             if (answer.error == TransportError::None) {
                 const auto clock = ReadSystemDateAndTime(answer.body);
                 // Positive when the camera is ahead: ours 12:00:00 and the camera's 12:01:30 give
                 // 90000. An unreadable answer leaves the former offset in place.
                 if (clock.Ok()) offsetMs_ = now_().msecsTo(clock.Value());
             }
             done(answer);
         });
}

void SoapExchange::Post(Call call) { PostOnce(std::move(call), false); }

void SoapExchange::CancelAll() {
    for (const auto id : awaited_) transport_.Cancel(id);
    awaited_.clear();
}

void SoapExchange::PostOnce(Call call, bool retried) {
    // Built anew on each try, so the second one carries a new nonce and the corrected time.
    const SoapRequest request = call.build(MakeSecurity());
    // Copied out first, because the call itself is moved into the callback within the same Send
    // expression.
    const QUrl url = call.url;
    const QString operation = call.operation;
    const QString summary = call.summary;
    const PostOptions options = call.options;
    Send(url, operation, summary, request, options,
         [this, call = std::move(call), retried](const TransportAnswer& answer) {
             Answered(call, retried, answer);
         });
}

void SoapExchange::Answered(const Call& call, bool retried, const TransportAnswer& answer) {
    if (!RefusedAsNotAuthorized(answer)) {
        call.answered(answer);
        return;
    }
    if (retried) {
        // The copy keeps the camera's status and body; only the error and its words change.
        TransportAnswer refused = answer;
        refused.error = TransportError::HttpAuthentication;
        refused.detail = QLatin1String(words::kTokenRefused);
        call.answered(refused);
        return;
    }
    // The token's time may be off: read the clock, then the same request with a new token.
    ReadClock(device_, call.options, [this, call](const TransportAnswer& clock) {
        // Only a transport failure ends the call here. A clock answer that could not be read still
        // leads to the second try, with the old offset.
        if (clock.error != TransportError::None) {
            call.answered(clock);
            return;
        }
        // The true makes a further refusal final, so the two steps cannot loop.
        PostOnce(call, true);
    });
}

SoapTransport::RequestId SoapExchange::Send(const QUrl& url, const QString& operation,
                                            const QString& summary, const SoapRequest& request,
                                            const PostOptions& options,
                                            std::function<void(const TransportAnswer&)> answered) {
    tell_(SessionEvent{true, operation, summary, false});
    // The id is known only once Post returns; the answer never comes before that.
    auto id = std::make_shared<SoapTransport::RequestId>(0);
    *id = transport_.Post(
        url, request, options,
        [this, id, operation, answered = std::move(answered)](const TransportAnswer& answer) {
            // Taken out before the callback runs, so a CancelAll from inside it no longer meets
            // this finished id.
            awaited_.erase(*id);
            tell_(AnswerEvent(operation, answer));
            answered(answer);
        });
    awaited_.insert(*id);
    return *id;
}

Security SoapExchange::MakeSecurity() const {
    // Without credentials the request is built with no token at all, rather than one with an empty
    // user.
    if (credentials_.Empty()) return std::nullopt;
    return MakeUsernameToken(credentials_, now_(), offsetMs_, RandomNonce());
}

}  // namespace onvif
