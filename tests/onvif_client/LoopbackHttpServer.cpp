/*
 * Accepts connections on the loopback address, cuts whole HTTP requests out of each socket's byte
 * stream and passes them to a responder, whose answer is written at once or left for Answer().
 * Start() wires the server's signal to Accept(), which hooks each socket to Read(), and Read()
 * loops over TakeRequest(). Requests and their sockets sit in two vectors filled in step, so one
 * index serves both. Signals drive it, so an event loop must run.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>

namespace {

QByteArray ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

QByteArray Serialized(const CannedAnswer& answer) {
    QByteArray bytes =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + ReasonOf(answer.status) + "\r\n";
    if (!answer.body.isEmpty()) bytes += "Content-Type: application/soap+xml; charset=utf-8\r\n";
    // Sent even for an empty body, as 0, so the client can tell where the answer ends on a
    // connection that stays open.
    bytes += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers) bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n" + answer.body;
}

}  // namespace

QByteArray SeenRequest::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Responder responder) : responder_(std::move(responder)) {}

LoopbackHttpServer::~LoopbackHttpServer() {
    for (auto& connection : connections_) {
        // Cuts the socket's signals first: connections_ is destroyed before server_, which owns
        // the sockets, and a late signal would reach a Connection or counter already gone.
        if (connection->socket) connection->socket->disconnect();
    }
}

bool LoopbackHttpServer::Listen() { return Start(std::make_unique<QTcpServer>()); }

bool LoopbackHttpServer::ListenTls(const QSslCertificate& certificate, const QSslKey& key) {
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    scheme_ = QStringLiteral("https");
    return Start(std::move(server));
}

bool LoopbackHttpServer::Start(std::unique_ptr<QTcpServer> server) {
    server_ = std::move(server);
    // For TLS this signal comes once the handshake is done, so Accept() gets sockets that are
    // ready to read.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(),
                     [this] { Accept(); });
    // No port is given, so the system picks a free one; Url() reads it back and therefore needs a
    // started server.
    return server_->listen(QHostAddress::LocalHost);
}

QUrl LoopbackHttpServer::Url(const QString& path) const {
    QUrl url;
    url.setScheme(scheme_);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(server_->serverPort());
    url.setPath(path);
    return url;
}

void LoopbackHttpServer::Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->number = ++opened_;
        connection->socket = socket;
        // The Connection lives on the heap, so this reference stays good when connections_ grows.
        Connection& accepted = *connection;
        connections_.push_back(std::move(connection));
        QObject::connect(socket, &QTcpSocket::readyRead, server_.get(),
                         [this, &accepted] { Read(accepted); });
        QObject::connect(socket, &QTcpSocket::disconnected, server_.get(), [this, socket] {
            ++closed_;
            socket->deleteLater();
        });
        // Bytes may have arrived before readyRead was connected, and no further signal would
        // announce them.
        Read(accepted);
    }
}

void LoopbackHttpServer::Read(Connection& connection) {
    connection.received += connection.socket->readAll();
    // One read can hold several requests or part of one; a partial one waits in received.
    while (std::optional<SeenRequest> request = TakeRequest(connection)) {
        requests_.push_back(*request);
        requestSockets_.push_back(connection.socket);
        if (const std::optional<CannedAnswer> answer = responder_(*request)) {
            connection.socket->write(Serialized(*answer));
        }
    }
}

std::optional<SeenRequest> LoopbackHttpServer::TakeRequest(Connection& connection) {
    const qsizetype headEnd = connection.received.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    const QList<QByteArray> lines = connection.received.left(headEnd).split('\n');
    SeenRequest request;
    request.connection = connection.number;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() >= 2) {
        request.method = requestLine[0];
        request.target = requestLine[1];
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            request.headers.emplace_back(lines[i].left(colon).trimmed(),
                                         lines[i].mid(colon + 1).trimmed());
        }
    }
    // A missing header gives an empty value, which converts to 0: no body.
    const qsizetype length = request.Header("Content-Length").toLongLong();
    const qsizetype bodyStart = headEnd + 4;
    // Nothing is removed until the body is whole. With headEnd 100 and a length of 20, the body
    // starts at 104 and 124 bytes are needed.
    if (connection.received.size() < bodyStart + length) return std::nullopt;
    request.body = connection.received.mid(bodyStart, length);
    connection.received.remove(0, bodyStart + length);
    return request;
}

bool LoopbackHttpServer::Answer(std::size_t request, const CannedAnswer& answer) {
    QTcpSocket* socket = requestSockets_.at(request);
    // The QPointer turns null once the closed socket is deleted; the state check covers the time
    // before that.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) return false;
    return socket->write(Serialized(answer)) > 0;
}
