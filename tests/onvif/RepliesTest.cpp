// The reply readers over documents written to the schema by hand: other prefixes, extra
// elements, missing optional parts, faults and garbage.
#include <gtest/gtest.h>

#include "OnvifTestDocuments.h"
#include "onvif/DeviceReplies.h"
#include "onvif/ImagingReplies.h"
#include "onvif/MediaReplies.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/PtzReplies.h"
#include "onvif/SoapReply.h"

using namespace onvif;
using namespace std::chrono_literals;
using onvif_test::FaultDocument;
using onvif_test::ReplyDocument;
using Kind = ReplyFailure::Kind;

namespace {

// The UTC and local times are one hour apart across New Year: 2026-12-31 23:59:58 against
// 2027-01-01 00:59:58. Hour, day, month and year all differ, so a reader that took its values from
// the local block would give a visibly wrong clock. The tests below also edit copies of this text,
// so its exact tags matter to their replacements.
const QString kDateTime = QStringLiteral(
    "<dev:GetSystemDateAndTimeResponse><dev:SystemDateAndTime>"
    "<xs:DateTimeType>NTP</xs:DateTimeType><xs:DaylightSavings>false</xs:DaylightSavings>"
    "<xs:TimeZone><xs:TZ>CET-1</xs:TZ></xs:TimeZone>"
    "<xs:UTCDateTime><xs:Time><xs:Hour>23</xs:Hour><xs:Minute>59</xs:Minute>"
    "<xs:Second>58</xs:Second></xs:Time>"
    "<xs:Date><xs:Year>2026</xs:Year><xs:Month>12</xs:Month><xs:Day>31</xs:Day></xs:Date>"
    "</xs:UTCDateTime>"
    "<xs:LocalDateTime><xs:Time><xs:Hour>0</xs:Hour><xs:Minute>59</xs:Minute>"
    "<xs:Second>58</xs:Second></xs:Time><xs:Date><xs:Year>2027</xs:Year><xs:Month>1</xs:Month>"
    "<xs:Day>1</xs:Day></xs:Date></xs:LocalDateTime>"
    "</dev:SystemDateAndTime></dev:GetSystemDateAndTimeResponse>");

}  // namespace

// Only the envelope's prefix changes to "env" here; the dev and xs prefixes in the body are still
// declared by ReplyDocument.
TEST(OnvifReplies, TheCamerasUtcClock) {
    const auto clock = ReadSystemDateAndTime(ReplyDocument(kDateTime, QStringLiteral("env")));
    // The streamed text is evaluated only when the assertion fails, so Failure() is not called on
    // a successful reply.
    ASSERT_TRUE(clock.Ok()) << clock.Failure().detail.toStdString();
    EXPECT_EQ(clock.Value(), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::UTC));
    // QDateTime equality compares moments, so an equal time held in another time spec would pass
    // the check above. The spec needs its own check.
    EXPECT_EQ(clock.Value().timeSpec(), Qt::UTC);
}

TEST(OnvifReplies, AClockWithoutUtcOrWithNonsenseIsRefused) {
    QString localOnly = kDateTime;
    // The replacement hits the opening and the closing tag alike, so the document stays
    // well-formed and merely lacks a UTC time. LocalDateTime is still there, and the expected
    // MissingPart shows that the reader must not fall back to it.
    localOnly.replace(QStringLiteral("UTCDateTime"), QStringLiteral("Other"));
    EXPECT_EQ(ReadSystemDateAndTime(ReplyDocument(localOnly)).Failure().kind, Kind::MissingPart);
    QString badMonth = kDateTime;
    // Matching the whole element with its 12 changes the UTC month only, since the local month is
    // 1. The value 13 is a proper number but no month, so the date as a whole has to be validated,
    // not just its digits.
    badMonth.replace(QStringLiteral("<xs:Month>12</xs:Month>"),
                     QStringLiteral("<xs:Month>13</xs:Month>"));
    EXPECT_EQ(ReadSystemDateAndTime(ReplyDocument(badMonth)).Failure().kind, Kind::BadValue);
    QString notNumber = kDateTime;
    notNumber.replace(QStringLiteral("<xs:Hour>23</xs:Hour>"),
                      QStringLiteral("<xs:Hour>x</xs:Hour>"));
    // Only the refusal is fixed here; the kind of failure for a non-numeric hour is left open.
    EXPECT_FALSE(ReadSystemDateAndTime(ReplyDocument(notNumber)).Ok());
}

// The fault binds its own prefix "e" to the same namespace that the envelope calls SOAP-ENV.
// "q:NotAuthorized" is element text, which an XML parser does not resolve by itself, so the reader
// has to look up "q" among the declarations in scope at that element, not just those on the
// envelope.
TEST(OnvifReplies, NotAuthorizedIsResolvedByNamespaceNotPrefix) {
    // The error namespace declared under another prefix on the fault itself.
    const QByteArray document = ReplyDocument(QStringLiteral(
        "<e:Fault xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
        "xmlns:q=\"http://www.onvif.org/ver10/error\"><e:Code><e:Value>e:Sender</e:Value>"
        "<e:Subcode><e:Value>q:NotAuthorized</e:Value></e:Subcode></e:Code>"
        "<e:Reason><e:Text xml:lang=\"en\">Sender not Authorized</e:Text></e:Reason></e:Fault>"));
    // A fault can stand in for any operation's response, so a profiles reader serves as well as
    // another to test it.
    const auto reply = ReadProfiles(document);
    ASSERT_FALSE(reply.Ok());
    const auto& failure = reply.Failure();
    EXPECT_EQ(failure.kind, Kind::Fault);
    EXPECT_TRUE(failure.fault.NotAuthorized());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(failure.fault.code, (QualifiedName{ns::kSoapEnvelope, QStringLiteral("Sender")}));
    EXPECT_EQ(failure.fault.reason, "Sender not Authorized");

    // The same local name in another namespace is not the ONVIF one.
    const auto foreign = ReadProfiles(FaultDocument(QStringLiteral("SOAP-ENV:NotAuthorized"), {}));
    // Here the prefix is declared but bound to the SOAP namespace. The reply still counts as a
    // fault; only the NotAuthorized() answer changes.
    EXPECT_EQ(foreign.Failure().kind, Kind::Fault);
    EXPECT_FALSE(foreign.Failure().fault.NotAuthorized());
    // An undeclared prefix resolves to nothing.
    EXPECT_FALSE(ReadProfiles(FaultDocument(QStringLiteral("zz:NotAuthorized"), {}))
                     .Failure()
                     .fault.NotAuthorized());
}

// Each further subcode sits inside the previous one, not beside it, so the reader has to descend.
// The result is a flat list with the outermost first: err:ActionNotSupported at index 0,
// err:NoSuchService at index 1.
TEST(OnvifReplies, NestedSubcodesAreAllRead) {
    const auto reply = ReadNodes(ReplyDocument(QStringLiteral(
        "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value>"
        "<SOAP-ENV:Subcode><SOAP-ENV:Value>err:ActionNotSupported</SOAP-ENV:Value>"
        "<SOAP-ENV:Subcode><SOAP-ENV:Value>err:NoSuchService</SOAP-ENV:Value></SOAP-ENV:Subcode>"
        "</SOAP-ENV:Subcode></SOAP-ENV:Code></SOAP-ENV:Fault>")));
    ASSERT_EQ(reply.Failure().kind, Kind::Fault);
    const auto& subcodes = reply.Failure().fault.subcodes;
    // This must be an ASSERT, because the next line indexes the second entry and would read past
    // the end of a shorter list.
    ASSERT_EQ(subcodes.size(), 2u);
    EXPECT_EQ(subcodes[1], (QualifiedName{ns::kError, QStringLiteral("NoSuchService")}));
    EXPECT_FALSE(reply.Failure().fault.NotAuthorized());
    EXPECT_TRUE(reply.Failure().fault.reason.isEmpty());  // no Reason: still a fault
}

// Services are told apart by the URI in their Namespace element, not by their order or the path in
// the address. Five are listed but only three are expected in the result: the events service and
// the ver20 media service have no field checked here. The unknown child in the PTZ entry and the
// missing Version elements must not disturb the reading.
TEST(OnvifReplies, ServiceAddressesFromGetServices) {
    const auto reply = ReadServices(ReplyDocument(QStringLiteral(
        "<dev:GetServicesResponse>"
        "<dev:Service><dev:Namespace>http://www.onvif.org/ver10/device/wsdl</dev:Namespace>"
        "<dev:XAddr>http://10.0.0.5/onvif/device_service</dev:XAddr>"
        "<dev:Version><xs:Major>2</xs:Major><xs:Minor>60</xs:Minor></dev:Version></dev:Service>"
        "<dev:Service><dev:Namespace> http://www.onvif.org/ver10/media/wsdl </dev:Namespace>"
        "<dev:XAddr>\n  http://10.0.0.5/onvif/Media\n</dev:XAddr></dev:Service>"
        "<dev:Service><dev:Namespace>http://www.onvif.org/ver10/events/wsdl</dev:Namespace>"
        "<dev:XAddr>http://10.0.0.5/onvif/Events</dev:XAddr></dev:Service>"
        "<dev:Service><dev:Namespace>http://www.onvif.org/ver20/ptz/wsdl</dev:Namespace>"
        "<dev:XAddr>http://10.0.0.5/onvif/PTZ</dev:XAddr><extra/></dev:Service>"
        "<dev:Service><dev:Namespace>http://www.onvif.org/ver20/media/wsdl</dev:Namespace>"
        "<dev:XAddr>http://10.0.0.5/onvif/Media2</dev:XAddr></dev:Service>"
        "</dev:GetServicesResponse>")));
    ASSERT_TRUE(reply.Ok()) << reply.Failure().detail.toStdString();
    EXPECT_EQ(reply.Value().device, "http://10.0.0.5/onvif/device_service");
    // Two rules meet here. The namespace and address texts are padded with spaces and newlines,
    // which must be trimmed before comparing and storing. The ver20 media entry also comes later
    // in the list, so a loose match on "media" would overwrite this with ".../Media2".
    EXPECT_EQ(reply.Value().media, "http://10.0.0.5/onvif/Media");
    EXPECT_EQ(reply.Value().ptz, "http://10.0.0.5/onvif/PTZ");
    EXPECT_TRUE(reply.Value().imaging.isEmpty());  // this camera has none
}

// The older call names each service by its element instead of a namespace URI, yet fills the same
// four fields. Analytics comes first and has an XAddr too, so taking the first address in the
// document would give the wrong one.
TEST(OnvifReplies, ServiceAddressesFromGetCapabilities) {
    const auto reply = ReadCapabilities(ReplyDocument(QStringLiteral(
        "<dev:GetCapabilitiesResponse><dev:Capabilities>"
        "<xs:Analytics><xs:XAddr>http://c/analytics</xs:XAddr></xs:Analytics>"
        "<xs:Device><xs:XAddr>http://c/device</xs:XAddr><xs:Network/></xs:Device>"
        "<xs:Imaging><xs:XAddr>http://c/imaging</xs:XAddr></xs:Imaging>"
        "<xs:Media><xs:XAddr>http://c/media</xs:XAddr><xs:StreamingCapabilities/></xs:Media>"
        "<xs:PTZ><xs:XAddr>http://c/ptz</xs:XAddr></xs:PTZ>"
        "</dev:Capabilities></dev:GetCapabilitiesResponse>")));
    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.Value().device, "http://c/device");
    EXPECT_EQ(reply.Value().media, "http://c/media");
    EXPECT_EQ(reply.Value().ptz, "http://c/ptz");
    EXPECT_EQ(reply.Value().imaging, "http://c/imaging");
}

TEST(OnvifReplies, ProfilesWithAndWithoutPtz) {
    const auto reply = ReadProfiles(ReplyDocument(QStringLiteral(
        "<med:GetProfilesResponse>"
        "<med:Profiles token=\"main\" fixed=\"true\"><xs:Name>MainStream</xs:Name>"
        "<xs:VideoSourceConfiguration token=\"vsc\"><xs:Name>v</xs:Name>"
        "<xs:SourceToken>VideoSource_1</xs:SourceToken></xs:VideoSourceConfiguration>"
        "<xs:PTZConfiguration token=\"ptzcfg\"><xs:Name>ptz</xs:Name>"
        "<xs:NodeToken>node</xs:NodeToken></xs:PTZConfiguration></med:Profiles>"
        "<med:Profiles token=\"sub\"><xs:Name>SubStream</xs:Name></med:Profiles>"
        "<med:Profiles><xs:Name>no token</xs:Name></med:Profiles>"
        "</med:GetProfilesResponse>")));
    ASSERT_TRUE(reply.Ok());
    const auto& profiles = reply.Value();
    // Three profiles go in and two come out: the one without a token is skipped and does not fail
    // the whole reply. The size is asserted first because the lines below index both entries.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].token, "main");
    EXPECT_EQ(profiles[0].name, "MainStream");
    EXPECT_TRUE(profiles[0].HasPtz());
    // The two tokens come from different places. The PTZ one is the token attribute of the
    // configuration element, not its NodeToken child, while the video source one is the text of
    // SourceToken, not the attribute "vsc".
    EXPECT_EQ(profiles[0].ptzConfigurationToken, "ptzcfg");
    EXPECT_EQ(profiles[0].videoSourceToken, "VideoSource_1");
    EXPECT_EQ(profiles[1].token, "sub");
    // A profile without a PTZ configuration is valid and is kept; HasPtz() is how a caller tells
    // the two apart.
    EXPECT_FALSE(profiles[1].HasPtz());
    EXPECT_TRUE(profiles[1].videoSourceToken.isEmpty());
}

// The first node mixes what is read with what is passed over, and the second has nothing but a
// token, which shows the defaults for every optional part.
TEST(OnvifReplies, WhatANodeOffers) {
    const auto reply = ReadNodes(ReplyDocument(QStringLiteral(
        "<ptz:GetNodesResponse><ptz:PTZNode token=\"n1\" FixedHomePosition=\"false\">"
        "<xs:Name>Dome</xs:Name><xs:SupportedPTZSpaces>"
        "<xs:AbsolutePanTiltPositionSpace><xs:URI>x</xs:URI></xs:AbsolutePanTiltPositionSpace>"
        "<xs:ContinuousPanTiltVelocitySpace><xs:URI>"
        "http://www.onvif.org/ver10/tptz/PanTiltSpaces/VelocityGenericSpace</xs:URI>"
        "<xs:XRange><xs:Min>-1</xs:Min><xs:Max>1</xs:Max></xs:XRange>"
        "</xs:ContinuousPanTiltVelocitySpace>"
        "</xs:SupportedPTZSpaces><xs:MaximumNumberOfPresets>255</xs:MaximumNumberOfPresets>"
        "<xs:HomeSupported>true</xs:HomeSupported>"
        "<xs:AuxiliaryCommands>tt:Wiper|On</xs:AuxiliaryCommands>"
        "<xs:AuxiliaryCommands>tt:Wiper|Off</xs:AuxiliaryCommands>"
        "<xs:AuxiliaryCommands> tt:IRLamp|Auto </xs:AuxiliaryCommands>"
        "</ptz:PTZNode><ptz:PTZNode token=\"bare\"/></ptz:GetNodesResponse>")));
    ASSERT_TRUE(reply.Ok());
    ASSERT_EQ(reply.Value().size(), 2u);
    const auto& node = reply.Value()[0];
    EXPECT_EQ(node.token, "n1");
    // The continuous pan/tilt space sets this flag. The absolute space listed before it is no
    // substitute, and with no continuous zoom space the zoom flag stays false.
    EXPECT_TRUE(node.continuousPanTilt);
    EXPECT_FALSE(node.continuousZoom);
    EXPECT_EQ(node.maxPresets, 255);
    // Repeated elements keep their document order, and the padding around the third command is
    // trimmed. The text is otherwise kept whole, with its "tt:" and the part after the bar.
    EXPECT_EQ(node.auxiliaryCommands,
              (std::vector<QString>{"tt:Wiper|On", "tt:Wiper|Off", "tt:IRLamp|Auto"}));
    const auto& bare = reply.Value()[1];
    EXPECT_FALSE(bare.continuousPanTilt || bare.continuousZoom);
    // A missing preset count reads as 0 and is no error, unlike a count that is present but not a
    // number, which is checked next.
    EXPECT_EQ(bare.maxPresets, 0);
    EXPECT_TRUE(bare.auxiliaryCommands.empty());

    // One unreadable number fails the whole reply, so no node list with a guessed count is
    // returned.
    EXPECT_EQ(ReadNodes(ReplyDocument(QStringLiteral(
                            "<ptz:GetNodesResponse><ptz:PTZNode token=\"n\">"
                            "<xs:MaximumNumberOfPresets>lots</xs:MaximumNumberOfPresets>"
                            "</ptz:PTZNode></ptz:GetNodesResponse>")))
                  .Failure()
                  .kind,
              Kind::BadValue);
}

TEST(OnvifReplies, TheTimeoutRangeOrItsAbsence) {
    // Wraps a fragment in a complete options response, so each case below shows only the timeout
    // part that it varies.
    const auto options = [](const QString& inner) {
        return ReadConfigurationOptions(ReplyDocument(
            QStringLiteral("<ptz:GetConfigurationOptionsResponse><ptz:PTZConfigurationOptions>"
                           "<xs:Spaces/>%1</ptz:PTZConfigurationOptions>"
                           "</ptz:GetConfigurationOptionsResponse>")
                .arg(inner)));
    };
    auto reply = options(QStringLiteral(
        "<xs:PTZTimeout><xs:Min>PT1S</xs:Min><xs:Max>PT1M30S</xs:Max></xs:PTZTimeout>"));
    ASSERT_TRUE(reply.Ok());
    ASSERT_TRUE(reply.Value().timeout.has_value());
    EXPECT_EQ(reply.Value().timeout->min, 1s);
    // PT1M30S is one minute plus thirty seconds, so minutes have to be counted as well: 60 + 30 =
    // 90.
    EXPECT_EQ(reply.Value().timeout->max, 90s);

    // An empty fragment leaves out PTZTimeout altogether. That is a successful reply with no
    // range, in contrast to the three cases below, where the element is present but incomplete or
    // wrong.
    reply = options({});
    ASSERT_TRUE(reply.Ok());
    EXPECT_FALSE(reply.Value().timeout.has_value());  // "без самоостановки"

    // Half a range is not treated as no range: once PTZTimeout is there, both ends are required.
    EXPECT_EQ(options(QStringLiteral("<xs:PTZTimeout><xs:Min>PT1S</xs:Min></xs:PTZTimeout>"))
                  .Failure()
                  .kind,
              Kind::MissingPart);
    EXPECT_EQ(
        options(QStringLiteral(
                    "<xs:PTZTimeout><xs:Min>PT1S</xs:Min><xs:Max>soon</xs:Max></xs:PTZTimeout>"))
            .Failure()
            .kind,
        Kind::BadValue);
    // Both ends parse, 9 s and 1 s, but the minimum exceeds the maximum. The range has to be
    // checked for order as well as for syntax, and it is refused, not swapped.
    EXPECT_EQ(
        options(QStringLiteral(
                    "<xs:PTZTimeout><xs:Min>PT9S</xs:Min><xs:Max>PT1S</xs:Max></xs:PTZTimeout>"))
            .Failure()
            .kind,
        Kind::BadValue);
}

// The token identifies a preset and the name is only its label, so the two are read separately
// even where both are "1". The position inside the first preset is passed over.
TEST(OnvifReplies, PresetsByTokenAndName) {
    const auto reply = ReadPresets(ReplyDocument(QStringLiteral(
        "<ptz:GetPresetsResponse>"
        "<ptz:Preset token=\"1\"><xs:Name>1</xs:Name><xs:PTZPosition><xs:PanTilt x=\"0\" y=\"0\"/>"
        "</xs:PTZPosition></ptz:Preset>"
        "<ptz:Preset token=\"Preset_7\"><xs:Name>Gate</xs:Name></ptz:Preset>"
        "<ptz:Preset token=\"nameless\"/>"
        "</ptz:GetPresetsResponse>")));
    ASSERT_TRUE(reply.Ok());
    ASSERT_EQ(reply.Value().size(), 3u);
    EXPECT_EQ(reply.Value()[0].name, "1");
    EXPECT_EQ(reply.Value()[1].token, "Preset_7");
    EXPECT_EQ(reply.Value()[1].name, "Gate");
    // A preset without a name is kept, unlike a profile without a token, because it can still be
    // addressed.
    EXPECT_TRUE(reply.Value()[2].name.isEmpty());

    // A response element with no children means that there are no presets. It must succeed with an
    // empty list, so that a caller can tell it from a failed read.
    const auto empty = ReadPresets(ReplyDocument(QStringLiteral("<ptz:GetPresetsResponse/>")));
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().empty());
}

TEST(OnvifReplies, TheNewPresetsToken) {
    const auto reply = ReadSetPreset(ReplyDocument(QStringLiteral(
        "<ptz:SetPresetResponse><ptz:PresetToken>42</ptz:PresetToken></ptz:SetPresetResponse>")));
    ASSERT_TRUE(reply.Ok());
    EXPECT_EQ(reply.Value(), "42");
    // The token is the whole point of this answer, so its absence is a failure and not an empty
    // string.
    EXPECT_EQ(
        ReadSetPreset(ReplyDocument(QStringLiteral("<ptz:SetPresetResponse/>"))).Failure().kind,
        Kind::MissingPart);
}

// PanTilt and Zoom occur twice, as coordinates under Position and as state words under MoveStatus.
// The reader must go through the right parent, or it would look for x and y on the wrong element.
TEST(OnvifReplies, PositionAndMoveStatus) {
    const auto reply = ReadStatus(ReplyDocument(QStringLiteral(
        "<ptz:GetStatusResponse><ptz:PTZStatus><xs:Position>"
        "<xs:PanTilt x=\"-0.5\" y=\"0.25\" space=\"s\"/><xs:Zoom x=\"1\"/></xs:Position>"
        "<xs:MoveStatus><xs:PanTilt>MOVING</xs:PanTilt><xs:Zoom>IDLE</xs:Zoom></xs:MoveStatus>"
        "<xs:UtcTime>2026-01-01T00:00:00Z</xs:UtcTime></ptz:PTZStatus></ptz:GetStatusResponse>")));
    ASSERT_TRUE(reply.Ok());
    // Both optionals must hold a value before the lines below dereference them.
    ASSERT_TRUE(reply.Value().panTilt && reply.Value().zoom);
    EXPECT_DOUBLE_EQ(reply.Value().panTilt->first, -0.5);
    EXPECT_DOUBLE_EQ(reply.Value().panTilt->second, 0.25);
    EXPECT_DOUBLE_EQ(*reply.Value().zoom, 1.0);
    EXPECT_EQ(reply.Value().panTiltMove, MoveStatus::Moving);
    EXPECT_EQ(reply.Value().zoomMove, MoveStatus::Idle);

    // A camera without zoom and without move status.
    const auto bare = ReadStatus(ReplyDocument(QStringLiteral(
        "<ptz:GetStatusResponse><ptz:PTZStatus><xs:Position><xs:PanTilt x=\"0\" y=\"1\"/>"
        "</xs:Position></ptz:PTZStatus></ptz:GetStatusResponse>")));
    ASSERT_TRUE(bare.Ok());
    EXPECT_FALSE(bare.Value().zoom.has_value());
    // A missing move status is Unknown, not Idle, so a caller cannot mistake silence for a camera
    // that has stopped.
    EXPECT_EQ(bare.Value().panTiltMove, MoveStatus::Unknown);

    // An absent axis is allowed, as the case above shows, but an axis that is present must have
    // numeric coordinates. "left" therefore fails the reply and does not count as no pan/tilt.
    EXPECT_EQ(ReadStatus(ReplyDocument(QStringLiteral(
                             "<ptz:GetStatusResponse><ptz:PTZStatus><xs:Position>"
                             "<xs:PanTilt x=\"left\" y=\"1\"/></xs:Position></ptz:PTZStatus>"
                             "</ptz:GetStatusResponse>")))
                  .Failure()
                  .kind,
              Kind::BadValue);
}

TEST(OnvifReplies, FocusSpeedRangeOrNone) {
    const auto options = [](const QString& inner) {
        return ReadMoveOptions(
            ReplyDocument(QStringLiteral("<img:GetMoveOptionsResponse><img:MoveOptions>"
                                         "%1</img:MoveOptions></img:GetMoveOptionsResponse>")
                              .arg(inner)));
    };
    // The absolute block comes first and has a Min and Max of its own, 0 and 1. Expecting -7 and 7
    // proves that the range is taken from Continuous/Speed, and that it is passed on in the
    // camera's own units, not scaled to -1..1.
    auto reply = options(QStringLiteral(
        "<xs:Absolute><xs:Position><xs:Min>0</xs:Min><xs:Max>1</xs:Max></xs:Position></xs:Absolute>"
        "<xs:Continuous><xs:Speed><xs:Min>-7</xs:Min><xs:Max>7</xs:Max></xs:Speed></"
        "xs:Continuous>"));
    ASSERT_TRUE(reply.Ok());
    ASSERT_TRUE(reply.Value().continuous.has_value());
    EXPECT_DOUBLE_EQ(reply.Value().continuous->min, -7);
    EXPECT_DOUBLE_EQ(reply.Value().continuous->max, 7);
    // A lens that offers only relative focus gives a successful reply without a continuous range.
    reply = options(QStringLiteral("<xs:Relative/>"));
    ASSERT_TRUE(reply.Ok());
    EXPECT_FALSE(reply.Value().continuous.has_value());
}

// These answers carry no data, so success rests on the element itself matching both the namespace
// and the name that the caller passes in.
TEST(OnvifReplies, EmptyAnswersSucceedOnlyForTheirOwnResponse) {
    EXPECT_TRUE(ReadEmptyAnswer(ReplyDocument(QStringLiteral("<ptz:StopResponse/>")), ns::kPtz,
                                u"StopResponse")
                    .Ok());
    // The element is in the right namespace and just as empty, but it answers another operation.
    EXPECT_EQ(ReadEmptyAnswer(ReplyDocument(QStringLiteral("<ptz:GotoPresetResponse/>")), ns::kPtz,
                              u"StopResponse")
                  .Failure()
                  .kind,
              Kind::UnexpectedBody);
    // A fault is not a StopResponse either, yet its details must survive, so that the caller can
    // still ask whether the request was refused for lack of authorization.
    const auto refused = ReadEmptyAnswer(FaultDocument(QStringLiteral("err:NotAuthorized"), "no"),
                                         ns::kPtz, u"StopResponse");
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Failure().fault.NotAuthorized());
}

TEST(OnvifReplies, GarbageAndHostileDocumentsAreFailuresOfTheirKind) {
    // The last three documents are well-formed but exceed what the reader takes: 100 nested
    // elements, 30000 siblings and 2 << 20 = 2097152 bytes of text. None of them is an envelope,
    // so a reader without such limits would parse them and answer NotSoap. Expecting NotXml shows
    // that the limit acts during parsing.
    const struct {
        QByteArray document;
        Kind kind;
    } cases[] = {
        {"", Kind::NotXml},
        {"HTTP/1.1 200 OK", Kind::NotXml},
        {"<a><b></a>", Kind::NotXml},
        {ReplyDocument(QStringLiteral("<ptz:GetPresetsResponse>")), Kind::NotXml},
        // SOAP 1.1's envelope is not the 1.2 one.
        {"<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body/></e:Envelope>",
         Kind::NotSoap},
        {"<Envelope><Body/></Envelope>", Kind::NotSoap},
        {"<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"/>", Kind::NotSoap},
        {ReplyDocument({}), Kind::UnexpectedBody},
        // The right name in the wrong namespace.
        {ReplyDocument(QStringLiteral("<med:GetPresetsResponse/>")), Kind::UnexpectedBody},
        // Entities: a DTD is refused before anything expands.
        {"<!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
         "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>&b;</e:Body>"
         "</e:Envelope>",
         Kind::NotXml},
        {"<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body>&undefined;"
         "</e:Body></e:Envelope>",
         Kind::NotXml},
        {QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100), Kind::NotXml},
        {"<r>" + QByteArray("<a/>").repeated(30000) + "</r>", Kind::NotXml},
        {"<r>" + QByteArray(2 << 20, 'x') + "</r>", Kind::NotXml},
    };
    for (const auto& c : cases) {
        const auto reply = ReadPresets(c.document);
        // The message shows only the first 120 bytes, since one of the documents is over two
        // million bytes long. ASSERT also guards the next line, as Failure() is meant for a failed
        // reply.
        ASSERT_FALSE(reply.Ok()) << c.document.left(120).toStdString();
        EXPECT_EQ(reply.Failure().kind, c.kind) << c.document.left(120).toStdString();
    }
}

TEST(OnvifReplies, ADefaultNamespaceAndNoPrefixesReadTheSame) {
    // Each default namespace holds for its element and what is inside it, so Preset inherits the
    // PTZ one while Name switches to the schema one for itself. The token attribute has no prefix
    // and so belongs to no namespace, whatever default is in force; looking it up under the PTZ
    // namespace would miss it.
    const QByteArray document =
        "<Envelope xmlns=\"http://www.w3.org/2003/05/soap-envelope\"><Body>"
        "<GetPresetsResponse xmlns=\"http://www.onvif.org/ver20/ptz/wsdl\">"
        "<Preset token=\"3\"><Name xmlns=\"http://www.onvif.org/ver10/schema\">3</Name></Preset>"
        "</GetPresetsResponse></Body></Envelope>";
    const auto reply = ReadPresets(document);
    ASSERT_TRUE(reply.Ok());
    ASSERT_EQ(reply.Value().size(), 1u);
    EXPECT_EQ(reply.Value()[0].name, "3");
}
