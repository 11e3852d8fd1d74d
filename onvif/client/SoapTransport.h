#pragma once
// How one camera's requests reach it and its answers come back: one HTTP POST each, answered
// on the caller's thread, never blocking it. The session decides what to send; the transport
// knows HTTP, its Digest challenge, TLS and the pinned certificate.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <functional>

#include "onvif/Credentials.h"
#include "onvif/SoapRequest.h"

namespace onvif {

enum class TransportError {
    None,                // an HTTP answer came: see httpStatus and body (a SOAP fault too)
    Unreachable,         // no connection: refused, no route, name unknown, reset
    TimedOut,            // no answer within the request's wait
    HttpAuthentication,  // HTTP 401 although the challenge was answered with our credentials
    CertificateUnknown,  // https, and no fingerprint pinned yet: nothing was sent
    CertificateChanged,  // https, and the certificate is not the pinned one: nothing was sent
    Cancelled,           // the transport was reset or went before the answer
    TooLarge,            // a fetched answer grew past its bound: it was cut off
};

struct TransportAnswer {
    TransportError error = TransportError::None;
    int httpStatus = 0;
    // The SOAP document; cameras answer a fault with 400 or 500 and a body.
    QByteArray body;
    // The system's or Qt's words for a failure; never a credential.
    QString detail;
    // https: SHA-256 of the peer certificate's DER form (hex, lower case), for the pin.
    QByteArray peerFingerprint;
};

// How a request waits and queues.
struct PostOptions {
    std::chrono::milliseconds wait{5000};
    // Goes out at once, never behind an answer still awaited (a Stop): on a connection of
    // its own if the others are busy.
    bool urgent = false;
};

// How a fetch (a GET of a camera's file, its snapshot) waits and how much it takes.
struct FetchOptions {
    std::chrono::milliseconds wait{5000};
    qint64 maxBytes = qint64{4} * 1024 * 1024;
};

class SoapTransport {
public:
    using RequestId = std::uint64_t;
    using Answered = std::function<void(const TransportAnswer&)>;

    virtual ~SoapTransport() = default;
    // The user and password for HTTP Digest, when a camera asks for it.
    virtual void SetCredentials(const Credentials& credentials) = 0;
    // The certificate fingerprint (as in TransportAnswer::peerFingerprint) an https camera
    // must show; empty: none pinned yet.
    virtual void SetPinnedFingerprint(const QByteArray& fingerprint) = 0;
    // Posts the request; `answered` runs once, later, on the caller's thread (never inside
    // Post), unless the transport is destroyed first.
    virtual RequestId Post(const QUrl& url, const SoapRequest& request, const PostOptions& options,
                           Answered answered) = 0;
    // GETs `url` with the same credentials (Digest only) and pin; the body is the file.
    virtual RequestId Fetch(const QUrl& url, const FetchOptions& options, Answered answered) = 0;
    // Forgets the request: its answer is never told. Unknown or finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;
};

}  // namespace onvif
