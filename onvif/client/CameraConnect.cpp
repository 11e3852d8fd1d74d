// The session's connect: the camera's clock, its services, the profile driven and what its PTZ
// node offers, one answer leading to the next request.
#include <algorithm>

#include "onvif/DeviceRequests.h"
#include "onvif/ImagingRequests.h"
#include "onvif/MediaRequests.h"
#include "onvif/client/CameraAddress.h"
#include "onvif/client/CameraSessionState.h"
#include "onvif/client/DetailWords.h"

namespace onvif {
namespace {

// The profile the settings name, or the first that can move; otherwise why none is driven.
struct ProfileChoice {
    // Empty exactly when no profile is driven; refusal then holds the text for the status.
    std::optional<MediaProfile> profile;
    QString refusal;
};

// An empty `wanted` leaves the choice to the first profile with PTZ. A named profile that is
// missing or has no PTZ is refused, not replaced by another, so the operator does not end up
// driving a profile they did not pick.
ProfileChoice ChooseProfile(const std::vector<MediaProfile>& profiles, const QString& wanted) {
    if (wanted.isEmpty()) {
        const auto ptz = std::find_if(profiles.begin(), profiles.end(),
                                      [](const MediaProfile& p) { return p.HasPtz(); });
        if (ptz == profiles.end()) return {std::nullopt, QLatin1String(words::kNoProfileWithPtz)};
        return {*ptz, {}};
    }
    const auto named = std::find_if(profiles.begin(), profiles.end(),
                                    [&](const MediaProfile& p) { return p.token == wanted; });
    if (named == profiles.end())
        return {std::nullopt, QString::fromLatin1(words::kNoProfile).arg(wanted)};
    if (!named->HasPtz())
        return {std::nullopt, QString::fromLatin1(words::kProfileHasNoPtz).arg(wanted)};
    return {*named, {}};
}

// The node that moves continuously; the profile does not name its node, and cameras have one.
const PtzNode* DrivenNode(const std::vector<PtzNode>& nodes) {
    // Either axis is enough, so a node that only zooms counts as moving.
    const auto moving = std::find_if(nodes.begin(), nodes.end(), [](const PtzNode& node) {
        return node.continuousPanTilt || node.continuousZoom;
    });
    if (moving != nodes.end()) return &*moving;
    // A node that cannot move continuously still gives its auxiliary commands to the offer;
    // FinishConnect then refuses the connection over the missing axes. The pointer looks into
    // `nodes` and lasts only as long as that vector.
    return nodes.empty() ? nullptr : &nodes.front();
}

}  // namespace

// Clears what an earlier connection left before anything is sent, then starts the chain clock,
// services, profiles, nodes, timeout range, presets, focus. Each step sends the next from its
// answer, so later steps can rely on the fields earlier ones filled.
void CameraSession::State::StartConnect() {
    exchange.CancelAll();
    move.Reset();
    stopRetry->Stop();
    stopCheck->Stop();
    // A stop answer or check still under way from before compares its round with this one, so it
    // can no longer resend or retry a stop on the new connection.
    ++stopRound;
    // Learnt again for each connection, since the settings may now name another camera.
    refusesStop = false;
    offer = CameraOffer{};
    urls = ServiceUrls{};
    profile = MediaProfile{};
    focusSpeed.reset();

    transport.SetCredentials(settings.credentials);
    exchange.SetCredentials(settings.credentials);
    const auto device = DeviceServiceUrl(settings.address);
    if (!device) {
        SetStatus(SessionState::NoConnection,
                  QString::fromLatin1(words::kNotCameraAddress).arg(settings.address));
        return;
    }
    urls.device = *device;
    exchange.SetDevice(*device);
    SetStatus(SessionState::Connecting, device->toString());
    // The clock comes before the other requests because their tokens carry the camera's time. A
    // transport failure ends the chain here.
    exchange.ReadClock(urls.device, {}, [this](const TransportAnswer& answer) {
        // A clock the camera does not tell leaves the offset at zero; the token may still pass.
        if (!FailedInTransport(answer)) AskServices();
    });
}

void CameraSession::State::AskServices() {
    Read(urls.device, QStringLiteral("GetServices"), {}, &GetServices, &ReadServices,
         [this](const Reply<ServiceAddresses>& reply) {
             // A good reply that lacks the media or the PTZ address is treated like a failed one:
             // both are needed to go on, and GetCapabilities may still name them.
             if (reply.Ok() && !reply.Value().media.isEmpty() && !reply.Value().ptz.isEmpty())
                 UseServices(reply.Value());
             else
                 AskCapabilities();
         });
}

void CameraSession::State::AskCapabilities() {
    Read(urls.device, QStringLiteral("GetCapabilities"), {}, &GetCapabilities, &ReadCapabilities,
         [this](const Reply<ServiceAddresses>& reply) {
             // There is no further source of addresses after this one, so a refusal here ends the
             // connect.
             if (!reply.Ok()) return Refuse(QStringLiteral("GetCapabilities"), reply.Failure());
             UseServices(reply.Value());
         });
}

void CameraSession::State::UseServices(const ServiceAddresses& addresses) {
    const auto reach = [this](const QString& reported) {
        // An address that is missing or unusable becomes an empty QUrl, which the isValid() tests
        // below and in AskFocus recognise.
        return ReachableServiceUrl(reported, urls.device).value_or(QUrl());
    };
    urls.media = reach(addresses.media);
    // Taken from the address as reported, because urls.media may already carry the device's host
    // in place of the camera's inner one.
    serviceHost = QUrl(addresses.media.trimmed()).host();
    snapshotUrl.reset();
    urls.ptz = reach(addresses.ptz);
    // Imaging is optional: without it the connect goes on and AskFocus leaves focus out.
    urls.imaging = reach(addresses.imaging);
    if (!urls.media.isValid())
        return SetStatus(SessionState::Refused, QLatin1String(words::kNoMediaService));
    if (!urls.ptz.isValid())
        return SetStatus(SessionState::Refused, QLatin1String(words::kNoPtzService));
    AskProfiles();
}

void CameraSession::State::AskProfiles() {
    Read(urls.media, QStringLiteral("GetProfiles"), {}, &GetProfiles, &ReadProfiles,
         [this](const Reply<std::vector<MediaProfile>>& reply) {
             if (!reply.Ok()) return Refuse(QStringLiteral("GetProfiles"), reply.Failure());
             // Stored before the choice so that a refused choice can still show the operator the
             // list.
             offer.profiles = reply.Value();
             const auto choice = ChooseProfile(offer.profiles, settings.profileToken);
             if (!choice.profile) {
                 // The profiles there are, for the operator to choose one that moves.
                 emit self.OfferChanged(offer);
                 return SetStatus(SessionState::Refused, choice.refusal);
             }
             profile = *choice.profile;
             offer.profileToken = profile.token;
             AskNodes();
         });
}

void CameraSession::State::AskNodes() {
    Read(urls.ptz, QStringLiteral("GetNodes"), {}, &GetNodes, &ReadNodes,
         [this](const Reply<std::vector<PtzNode>>& reply) {
             if (!reply.Ok()) return Refuse(QStringLiteral("GetNodes"), reply.Failure());
             // With no node at all the offer keeps the values StartConnect reset it to, and the
             // chain goes on to FinishConnect, which judges the axes.
             if (const PtzNode* node = DrivenNode(reply.Value())) {
                 offer.panTilt = node->continuousPanTilt;
                 offer.zoom = node->continuousZoom;
                 offer.auxiliaryCommands = node->auxiliaryCommands;
             }
             AskTimeoutRange();
         });
}

void CameraSession::State::AskTimeoutRange() {
    const QString configuration = profile.ptzConfigurationToken;
    Read(
        urls.ptz, QStringLiteral("GetConfigurationOptions"), configuration,
        [configuration](const Security& security) {
            return GetConfigurationOptions(security, configuration);
        },
        &ReadConfigurationOptions,
        [this](const Reply<PtzConfigurationOptions>& reply) {
            // Options the camera cannot tell are no range: the move still carries 5 s.
            offer.moveTimeout = reply.Ok() ? reply.Value().timeout : std::nullopt;
            // With 5000 ms wanted, a camera whose longest timeout is 3000 ms gets 3000 ms.
            // SendMove and the zero-velocity stop put this same value in their requests, so it has
            // to be set before the first move.
            offer.usedTimeout = ClampMoveTimeout(kMoveTimeout, offer.moveTimeout);
            move.SetTimeout(offer.usedTimeout);
            AskPresets([this] { AskFocus(); });
        });
}

// Serves both the connect, where `then` goes on to focus, and ChangePresets, where `then`
// announces the offer. A refused list still calls `then`; otherwise the connect would halt here.
void CameraSession::State::AskPresets(std::function<void()> then) {
    const QString token = profile.token;
    Read(
        urls.ptz, QStringLiteral("GetPresets"), token,
        [token](const Security& security) { return GetPresets(security, token); }, &ReadPresets,
        [this, then = std::move(then)](const Reply<std::vector<PtzPreset>>& reply) {
            // Presets the camera cannot list leave the ones known; moving does not need them.
            if (reply.Ok()) offer.presets = reply.Value();
            then();
        });
}

void CameraSession::State::AskFocus() {
    const QString source = profile.videoSourceToken;
    // Focus requests need both the imaging address and a video source token; without either the
    // connect finishes with no focus offered.
    if (!urls.imaging.isValid() || source.isEmpty()) return FinishConnect();
    Read(
        urls.imaging, QStringLiteral("GetMoveOptions"), source,
        [source](const Security& security) { return GetMoveOptions(security, source); },
        &ReadMoveOptions,
        [this](const Reply<FocusMoveOptions>& reply) {
            // FocusMove multiplies the operator's fraction by this maximum, so a range whose
            // maximum is not above zero gives no usable speed and focusSpeed stays empty.
            if (reply.Ok() && reply.Value().continuous && reply.Value().continuous->max > 0)
                focusSpeed = reply.Value().continuous;
            offer.focus = focusSpeed.has_value();
            FinishConnect();
        });
}

void CameraSession::State::FinishConnect() {
    // Sent before the status, so a listener told of Connected already has the offer. It goes out
    // before a refusal too, which lets the operator see the profiles and choose another.
    emit self.OfferChanged(offer);
    if (!offer.panTilt && !offer.zoom) {
        return SetStatus(SessionState::Refused,
                         QString::fromLatin1(words::kCannotMoveContinuously).arg(profile.token));
    }
    SetStatus(SessionState::Connected,
              QString::fromLatin1(words::kProfileInUse).arg(profile.token));
}

}  // namespace onvif
