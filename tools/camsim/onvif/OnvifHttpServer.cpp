#include "OnvifHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "HttpRequestReader.h"

namespace {

QByteArray StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 405: return "Method Not Allowed";
        case 500: return "Internal Server Error";
        default: return "Error";
    }
}

struct HttpAnswer {
    int status = 200;
    QByteArray body;
    QByteArray challenge;  // WWW-Authenticate of a 401
    bool close = false;
    QByteArray contentType = "application/soap+xml; charset=utf-8";
    int lateMs = 0;  // on top of the slow option
};

// A slow snapshot comes later than a client should wait (5 s); an oversized one is this big.
constexpr int kSlowSnapshotMs = 8000;
constexpr qsizetype kOversizedSnapshot = qsizetype{5} * 1024 * 1024;

// The snapshot's JPEG, always behind HTTP Digest with the service's user and password.
HttpAnswer Snapshot(OnvifService& service, HttpDigestGate& gate, const LineSink& print,
                    const HttpRequest& request) {
    const QString what = QString::fromLatin1(request.method + ' ' + request.target);
    if (!gate.Accepts(request.method, request.target, request.Header("authorization"))) {
        print(what + QStringLiteral(" refused: HTTP 401"));
        return {401, {}, gate.Challenge(), false};
    }
    HttpAnswer answer{200, {}, {}, false, "image/jpeg", 0};
    switch (service.Config().snapshot) {
        case SnapshotMode::Refused:
            print(what + QStringLiteral(" refused: HTTP 403"));
            return {403, {}, {}, false};
        case SnapshotMode::Oversized: answer.body = QByteArray(kOversizedSnapshot, 'x'); break;
        case SnapshotMode::Slow: answer.lateMs = kSlowSnapshotMs; [[fallthrough]];
        default: answer.body = service.Snapshot(); break;
    }
    print(what + QStringLiteral(" %1 bytes").arg(answer.body.size()));
    return answer;
}

QByteArray Serialize(const HttpAnswer& answer) {
    QByteArray bytes =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + StatusText(answer.status) + "\r\n";
    if (!answer.body.isEmpty()) bytes += "Content-Type: " + answer.contentType + "\r\n";
    if (!answer.challenge.isEmpty()) bytes += "WWW-Authenticate: " + answer.challenge + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    bytes += answer.close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    return bytes + "\r\n" + answer.body;
}

// The answer to one request: through the Digest gate when there is one, then the service.
HttpAnswer Respond(OnvifService& service, std::optional<HttpDigestGate>& gate,
                   HttpDigestGate& snapshotGate, const LineSink& print, const HttpRequest& request,
                   const QString& baseUrl) {
    if (request.method == "GET" && request.target == kSnapshotPath)
        return Snapshot(service, snapshotGate, print, request);
    const QString what = QString::fromLatin1(request.method + ' ' + request.target);
    if (request.method != "POST") {
        print(what + QStringLiteral(" refused: HTTP 405"));
        return {405, {}, {}, false};
    }
    if (gate && !gate->Accepts(request.method, request.target, request.Header("authorization"))) {
        print(what + QStringLiteral(" refused: HTTP 401 (") +
              (request.Header("authorization").isEmpty() ? QStringLiteral("no authorization")
                                                         : QStringLiteral("digest refused")) +
              u')');
        return {401, {}, gate->Challenge(), false};
    }
    const ServiceAnswer answer = service.Handle(request.body, baseUrl);
    print(answer.line);
    return {answer.httpStatus, answer.body, {}, false};
}

}  // namespace

// One client's connection: requests one at a time, each answered (late, when slow) before
// the next is read, so answers keep their requests' order.
class OnvifHttpServer::Connection : public QObject {
public:
    Connection(OnvifHttpServer& server, QTcpSocket* socket)
        : QObject(socket), server_(server), socket_(socket) {
        connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        // The Connection is a child of its socket, so deleting the socket after the disconnect
        // deletes both. That is why Accept can create it without keeping a pointer.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void Read() {
        // Bytes are taken in even while an answer is pending; Serve then returns at once and they
        // wait in the reader.
        reader_.Push(socket_->readAll());
        Serve();
    }

    void Serve() {
        // One read may bring several requests, so the loop goes on until the reader has no
        // complete one or a delayed answer sets busy_.
        while (!busy_) {
            std::optional<HttpRequest> request = reader_.Next();
            if (!request) {
                if (reader_.Broken()) Send({400, {}, {}, true});
                return;
            }
            Answer(*request);
        }
    }

    void Answer(const HttpRequest& request) {
        HttpAnswer answer = Respond(server_.service_, server_.gate_, server_.snapshotGate_,
                                    server_.print_, request, BaseUrl());
        answer.close = answer.close || !request.KeepAlive();
        const int late = server_.config_.slowMs + answer.lateMs;
        if (late <= 0) {
            Send(answer);
            return;
        }
        busy_ = true;
        QTimer::singleShot(late, this, [this, answer] {
            busy_ = false;
            Send(answer);
            if (!closed_) Serve();
        });
    }

    void Send(const HttpAnswer& answer) {
        if (closed_) return;
        socket_->write(Serialize(answer));
        if (answer.close) {
            closed_ = true;
            // Closes only after the bytes just written have gone out, so the client still gets the
            // last answer.
            socket_->disconnectFromHost();
        }
    }

    // Where the request came to: the services' addresses in the answers point there.
    QString BaseUrl() const {
        // Taken from the socket, not the configuration: a server listening on every interface thus
        // names the address this client actually reached.
        return QStringLiteral("http://%1:%2")
            .arg(socket_->localAddress().toString())
            .arg(socket_->localPort());
    }

    OnvifHttpServer& server_;
    QTcpSocket* socket_;
    HttpRequestReader reader_;
    bool busy_ = false;
    bool closed_ = false;
};

OnvifHttpServer::OnvifHttpServer(OnvifService& service, HttpServerConfig config, LineSink print,
                                 QObject* parent)
    : QObject(parent),
      service_(service),
      config_(std::move(config)),
      print_(std::move(print)),
      snapshotGate_(onvif::Credentials(service.Config().user, service.Config().password)),
      server_(new QTcpServer(this)) {
    if (config_.httpDigest) gate_.emplace(*config_.httpDigest);
    connect(server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

OnvifHttpServer::~OnvifHttpServer() = default;

bool OnvifHttpServer::Listen(const QHostAddress& address, quint16 port, QString* error) {
    if (server_->listen(address, port)) return true;
    if (error) *error = server_->errorString();
    return false;
}

// The port really in use, also when Listen was given 0 and the system chose one.
quint16 OnvifHttpServer::Port() const { return server_->serverPort(); }

void OnvifHttpServer::Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) new Connection(*this, socket);
}
