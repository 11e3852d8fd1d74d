// A camera's snapshot: GetSnapshotUri once, then a GET of the JPEG from the camera's own host
// with its credentials (Digest) and its pinned certificate, bounded in size and time.
#include "onvif/MediaReplies.h"
#include "onvif/MediaRequests.h"
#include "onvif/client/CameraAddress.h"
#include "onvif/client/CameraSessionState.h"
#include "onvif/client/DetailWords.h"
#include "onvif/client/SessionEvents.h"

namespace onvif {
namespace {

// The GET may take 5 seconds and 4 MiB (4 * 1024 * 1024 = 4194304 bytes); a body of exactly that
// size still passes.
constexpr FetchOptions kSnapshotBounds{std::chrono::seconds(5), qint64{4} * 1024 * 1024};

// Looks only for the two bytes that start a JPEG, so an empty body or an HTML page sent with
// status 200 is turned down.
bool IsJpeg(const QByteArray& body) { return body.startsWith("\xFF\xD8"); }

// An empty result means success. The transport's error is looked at first, because a request that
// got no answer has httpStatus 0 and would otherwise read "HTTP 0".
QString FailureOf(const TransportAnswer& answer) {
    if (answer.error != TransportError::None) {
        return answer.detail.isEmpty() ? TransportErrorText(answer.error) : answer.detail;
    }
    if (answer.httpStatus != 200) return QStringLiteral("HTTP %1").arg(answer.httpStatus);
    if (!IsJpeg(answer.body)) return QLatin1String(words::kNoJpeg);
    return {};
}

}  // namespace

// Every outcome of a snapshot ends here, good or bad. An empty failure marks success, and then the
// monitor gets the size, such as "48213 bytes", in place of the failure's words.
void CameraSession::State::TellSnapshot(const QString& token, const QByteArray& jpeg,
                                        const QString& failure) {
    emit self.Exchanged(
        SessionEvent{false, QStringLiteral("Snapshot"),
                     failure.isEmpty() ? QStringLiteral("%1 bytes").arg(jpeg.size()) : failure,
                     !failure.isEmpty()});
    emit self.SnapshotTaken(token, jpeg, failure);
}

// Runs in two passes when no URL is known yet: the first asks for it and returns, and its answer
// calls this method again to do the GET. Later snapshots start at the GET.
void CameraSession::State::FetchSnapshot(const QString& token) {
    if (!snapshotUrl) {
        const QString profileToken = profile.token;
        Read(
            urls.media, QStringLiteral("GetSnapshotUri"), profileToken,
            [profileToken](const Security& security) {
                return GetSnapshotUri(security, profileToken);
            },
            &ReadSnapshotUri,
            [this, token](const Reply<QString>& reply) {
                if (!reply.Ok()) {
                    return TellSnapshot(
                        token, {},
                        QString::fromLatin1(words::kNoSnapshot).arg(reply.Failure().detail));
                }
                // Nothing is stored when the URL is turned down, so the next snapshot asks the
                // camera again.
                const auto url = CameraFileUrl(reply.Value(), urls.device, serviceHost);
                if (!url) {
                    return TellSnapshot(
                        token, {},
                        QString::fromLatin1(words::kSnapshotElsewhere).arg(reply.Value()));
                }
                // Has to be set before the call below, which would otherwise ask for the URL again
                // instead of fetching.
                snapshotUrl = url;
                FetchSnapshot(token);
            });
        return;
    }
    // A user and password inside the camera's URL are left out of the monitor's line.
    emit self.Exchanged(SessionEvent{true, QStringLiteral("Snapshot"),
                                     snapshotUrl->toString(QUrl::RemoveUserInfo), false});
    transport.Fetch(*snapshotUrl, kSnapshotBounds, [this, token](const TransportAnswer& answer) {
        const QString failure = FailureOf(answer);
        // The body of a failed answer, such as an error page, is not passed on as a picture.
        TellSnapshot(token, failure.isEmpty() ? answer.body : QByteArray(), failure);
    });
}

void CameraSession::TakeSnapshot(const QString& token) {
    State& s = *state_;
    // This failure is told at once, before TakeSnapshot returns.
    if (!s.Connected()) return s.TellSnapshot(token, {}, QLatin1String(words::kNotConnected));
    s.FetchSnapshot(token);
}

}  // namespace onvif
