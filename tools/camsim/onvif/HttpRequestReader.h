#pragma once
// HTTP/1.1 requests out of a connection's bytes: the request line, the headers and a body of
// Content-Length bytes, one request after another on a kept-alive connection. Bounded, so a
// peer that sends endless headers or a huge body is refused rather than buffered.
#include <QByteArray>
#include <map>
#include <optional>

struct HttpRequest {
    QByteArray method;
    QByteArray target;                         // "/onvif/ptz_service"
    QByteArray version;                        // "HTTP/1.1"
    std::map<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray Header(const QByteArray& lowerName) const;
    // HTTP/1.1 keeps the connection unless told to close; HTTP/1.0 only when asked to keep it.
    bool KeepAlive() const;
};

class HttpRequestReader {
public:
    static constexpr qsizetype kMaxHead = 64 * 1024;
    static constexpr qsizetype kMaxBody = 1024 * 1024;

    void Push(const QByteArray& bytes) { buffer_ += bytes; }
    // The next whole request; nullopt until it has come, or once the stream is broken.
    std::optional<HttpRequest> Next();
    // The bytes break HTTP (a bad request line, an oversized head or body): answer 400, close.
    bool Broken() const { return broken_; }

private:
    QByteArray buffer_;
    bool broken_ = false;
};
