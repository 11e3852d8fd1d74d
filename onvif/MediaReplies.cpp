/*
 * Turns the media service's replies into a list of profiles and a snapshot address. Both readers
 * let ReadSoapAnswer check the envelope and the body's first element, hand its failure on
 * unchanged, and then look up children by namespace and local name: the outer elements in the
 * media namespace, what they hold in the schema namespace.
 */
#include "onvif/MediaReplies.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"

namespace onvif {

Reply<std::vector<MediaProfile>> ReadProfiles(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kMedia, u"GetProfilesResponse");
    if (!body.Ok()) return body.Failure();
    std::vector<MediaProfile> profiles;
    for (const auto* element : body.Value().content->Children(ns::kMedia, u"Profiles")) {
        MediaProfile profile;
        profile.token = element->Attribute(u"token").value_or(QString()).trimmed();
        if (profile.token.isEmpty()) continue;  // a profile no request could name
        if (const auto* name = element->Child(ns::kSchema, u"Name")) profile.name = name->Text();
        if (const auto* ptz = element->Child(ns::kSchema, u"PTZConfiguration")) {
            profile.ptzConfigurationToken = ptz->Attribute(u"token").value_or(QString()).trimmed();
        }
        if (const auto* video = element->Child(ns::kSchema, u"VideoSourceConfiguration")) {
            if (const auto* source = video->Child(ns::kSchema, u"SourceToken")) {
                profile.videoSourceToken = source->Text();
            }
        }
        profiles.push_back(std::move(profile));
    }
    // A reply with no Profiles, or none with a token, gives an empty list, which counts as
    // success.
    return profiles;
}

Reply<QString> ReadSnapshotUri(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kMedia, u"GetSnapshotUriResponse");
    if (!body.Ok()) return body.Failure();
    // A missing MediaUri, a missing Uri and a blank Uri all end in the same MissingPart failure.
    const auto* media = body.Value().content->Child(ns::kMedia, u"MediaUri");
    const auto* uri = media ? media->Child(ns::kSchema, u"Uri") : nullptr;
    if (!uri || uri->Text().trimmed().isEmpty()) return Missing(u"MediaUri Uri");
    return uri->Text().trimmed();
}

}  // namespace onvif
