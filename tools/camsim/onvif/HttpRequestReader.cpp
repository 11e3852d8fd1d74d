/*
 * Cuts complete HTTP requests out of a growing byte buffer. Push appends whatever arrived, and
 * Next is called until it returns nullopt, which means either "wait for more" or, when Broken is
 * true, that the stream cannot be read further. A request leaves the buffer only when its body is
 * complete, so an incomplete one is parsed again from the start on the next call.
 */
#include "HttpRequestReader.h"

#include <QList>

QByteArray HttpRequest::Header(const QByteArray& lowerName) const {
    const auto it = headers.find(lowerName);
    return it == headers.end() ? QByteArray() : it->second;
}

bool HttpRequest::KeepAlive() const {
    const QByteArray connection = Header("connection").toLower();
    if (version == "HTTP/1.0") return connection.contains("keep-alive");
    return !connection.contains("close");
}

std::optional<HttpRequest> HttpRequestReader::Next() {
    if (broken_) return std::nullopt;
    const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (buffer_.size() > kMaxHead) broken_ = true;
        return std::nullopt;
    }
    if (headEnd > kMaxHead) {
        broken_ = true;
        return std::nullopt;
    }
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    // The split is on single spaces, so a doubled space gives a fourth part and breaks the stream.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        broken_ = true;
        return std::nullopt;
    }
    HttpRequest request{requestLine[0], requestLine[1], requestLine[2], {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Refuses a line with no colon (-1) and one with an empty name (0).
        if (colon <= 0) {
            broken_ = true;
            return std::nullopt;
        }
        request.headers[lines[i].left(colon).trimmed().toLower()] =
            lines[i].mid(colon + 1).trimmed();
    }
    bool ok = true;
    const QByteArray lengthText = request.Header("content-length");
    const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
    if (!ok || length < 0 || length > kMaxBody || !request.Header("transfer-encoding").isEmpty()) {
        broken_ = true;  // chunked bodies are not spoken here
        return std::nullopt;
    }
    const qsizetype bodyStart = headEnd + 4;
    // With the blank line found at 100 and a length of 20, the body starts at 104 and 124 bytes
    // are needed.
    if (buffer_.size() < bodyStart + length) return std::nullopt;
    request.body = buffer_.mid(bodyStart, length);
    buffer_.remove(0, bodyStart + length);
    return request;
}
