// The media service: two profiles on one video source, the first with the PTZ set-up.
#include "CameraTokens.h"
#include "ReplyWriting.h"
#include "onvif/OnvifNamespaces.h"

namespace ns = onvif::ns;

namespace {

const QString& kTrt = ns::kMedia;
const QString& kTt = ns::kSchema;

// What differs between the profiles; the rest of a profile is written alike for both. The token is
// held by reference, so it must name a string that outlives the shape, not a temporary.
struct ProfileShape {
    const QString& token;
    const char* name;
    const char* encoder;
    int width;
    int height;
    bool ptz;
};

// Opens a configuration element and writes the part the three kinds have in common. The element is
// left open on purpose: each caller adds its own children and must then write the end element.
void StartConfiguration(QXmlStreamWriter& w, const QString& element, const QString& token,
                        const QString& name) {
    w.writeStartElement(kTt, element);
    w.writeAttribute(QStringLiteral("token"), token);
    w.writeTextElement(kTt, QStringLiteral("Name"), name);
    w.writeTextElement(kTt, QStringLiteral("UseCount"), QStringLiteral("2"));
}

void WriteVideoSource(QXmlStreamWriter& w) {
    StartConfiguration(w, QStringLiteral("VideoSourceConfiguration"), QStringLiteral("vsc"),
                       QStringLiteral("VideoSource"));
    w.writeTextElement(kTt, QStringLiteral("SourceToken"), kVideoSourceToken);
    // An empty element takes attributes only until the next thing is written, so the four below
    // must follow it directly. It closes itself; the end element further down belongs to
    // VideoSourceConfiguration.
    w.writeEmptyElement(kTt, QStringLiteral("Bounds"));
    w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    // The bounds cover the full picture and repeat the size GetVideoSources reports, so the two
    // places have to change together.
    w.writeAttribute(QStringLiteral("width"), QStringLiteral("1920"));
    w.writeAttribute(QStringLiteral("height"), QStringLiteral("1080"));
    w.writeEndElement();
}

// The profile's encoder string serves as both token and name, which gives each profile an encoder
// configuration of its own, whereas the video source configuration is shared.
void WriteEncoder(QXmlStreamWriter& w, const ProfileShape& profile) {
    StartConfiguration(w, QStringLiteral("VideoEncoderConfiguration"),
                       QLatin1String(profile.encoder), QLatin1String(profile.encoder));
    w.writeTextElement(kTt, QStringLiteral("Encoding"), QStringLiteral("H264"));
    w.writeStartElement(kTt, QStringLiteral("Resolution"));
    w.writeTextElement(kTt, QStringLiteral("Width"), QString::number(profile.width));
    w.writeTextElement(kTt, QStringLiteral("Height"), QString::number(profile.height));
    w.writeEndElement();
    w.writeTextElement(kTt, QStringLiteral("Quality"), QStringLiteral("5"));
    w.writeEndElement();
}

void WritePtzConfiguration(QXmlStreamWriter& w) {
    StartConfiguration(w, QStringLiteral("PTZConfiguration"), kPtzConfigurationToken,
                       QStringLiteral("PTZ"));
    // Ties the profile to the PTZ node by token, so it has to be the token under which the node is
    // known elsewhere.
    w.writeTextElement(kTt, QStringLiteral("NodeToken"), kPtzNodeToken);
    w.writeTextElement(kTt, QStringLiteral("DefaultContinuousPanTiltVelocitySpace"),
                       ns::kPanTiltVelocityGeneric);
    w.writeTextElement(kTt, QStringLiteral("DefaultContinuousZoomVelocitySpace"),
                       ns::kZoomVelocityGeneric);
    // An XML duration: a default of 10 seconds would be written as PT10S.
    w.writeTextElement(kTt, QStringLiteral("DefaultPTZTimeout"),
                       QStringLiteral("PT%1S").arg(kDefaultTimeoutSeconds));
    w.writeEndElement();
}

ServiceAnswer GetProfiles(const ServiceCall&) {
    // Only the first profile is marked as movable, so a client that looks for a PTZ configuration
    // has to pick MainStream; SubStream lets it meet a profile without one.
    const std::vector<ProfileShape> profiles{
        {kPtzProfileToken, "MainStream", "encoder_main", 1920, 1080, true},
        {kPlainProfileToken, "SubStream", "encoder_sub", 640, 360, false},
    };
    // The lambda uses the local profile list by reference, so it has to run before this function
    // returns.
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTrt, QStringLiteral("GetProfilesResponse"));
        for (const ProfileShape& profile : profiles) {
            w.writeStartElement(kTrt, QStringLiteral("Profiles"));
            w.writeAttribute(QStringLiteral("token"), profile.token);
            w.writeAttribute(QStringLiteral("fixed"), QStringLiteral("true"));
            w.writeTextElement(kTt, QStringLiteral("Name"), QLatin1String(profile.name));
            // The children follow the order of the ONVIF schema, where a profile is a sequence:
            // name, video source, encoder, then PTZ. A strict client may reject them in another
            // order.
            WriteVideoSource(w);
            WriteEncoder(w, profile);
            if (profile.ptz) WritePtzConfiguration(w);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetProfiles")};
}

ServiceAnswer GetVideoSources(const ServiceCall&) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTrt, QStringLiteral("GetVideoSourcesResponse"));
        w.writeStartElement(kTrt, QStringLiteral("VideoSources"));
        // The same token that WriteVideoSource puts in SourceToken and that the imaging service
        // demands, so a client can follow it from a profile to the source and on to the focus.
        w.writeAttribute(QStringLiteral("token"), kVideoSourceToken);
        w.writeTextElement(kTt, QStringLiteral("Framerate"), QStringLiteral("25"));
        w.writeStartElement(kTt, QStringLiteral("Resolution"));
        w.writeTextElement(kTt, QStringLiteral("Width"), QStringLiteral("1920"));
        w.writeTextElement(kTt, QStringLiteral("Height"), QStringLiteral("1080"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetVideoSources")};
}

ServiceAnswer GetSnapshotUri(const ServiceCall& call) {
    if (call.config.snapshot == SnapshotMode::None) {
        return FaultAnswer(FaultCode::Receiver, QStringLiteral("ActionNotSupported"),
                           QStringLiteral("no snapshots"), QStringLiteral("GetSnapshotUri fault"));
    }
    const QString base = call.config.snapshot == SnapshotMode::Foreign
                             ? QStringLiteral("http://192.0.2.44:8080")
                             : call.baseUrl;
    const QString uri = base + QLatin1String(kSnapshotPath);
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTrt, QStringLiteral("GetSnapshotUriResponse"));
        w.writeStartElement(kTrt, QStringLiteral("MediaUri"));
        w.writeTextElement(kTt, QStringLiteral("Uri"), uri);
        w.writeTextElement(kTt, QStringLiteral("InvalidAfterConnect"), QStringLiteral("false"));
        w.writeTextElement(kTt, QStringLiteral("InvalidAfterReboot"), QStringLiteral("false"));
        w.writeTextElement(kTt, QStringLiteral("Timeout"), QStringLiteral("PT0S"));
        w.writeEndElement();
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetSnapshotUri ") + uri};
}

}  // namespace

const std::vector<Operation>& MediaOperations() {
    static const std::vector<Operation> operations{
        {kTrt, QStringLiteral("GetProfiles"), &GetProfiles},
        {kTrt, QStringLiteral("GetVideoSources"), &GetVideoSources},
        {kTrt, QStringLiteral("GetSnapshotUri"), &GetSnapshotUri},
    };
    return operations;
}
