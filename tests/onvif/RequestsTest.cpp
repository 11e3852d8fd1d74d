// The requests, read back with the layer's own envelope reader and checked element by element
// by namespace: what a camera's parser sees.
#include <gtest/gtest.h>

#include "OnvifTestDocuments.h"
#include "onvif/DeviceRequests.h"
#include "onvif/ImagingRequests.h"
#include "onvif/MediaRequests.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/PtzRequests.h"
#include "onvif/XsDuration.h"

using namespace onvif;
using namespace std::chrono_literals;
using onvif_test::BodyOf;

namespace {

// Fixed values keep the envelopes the same on every run. The tests here check only whether a
// header is present, not how these fields are written into it.
const UsernameToken kToken{"admin", QByteArray(16, 'n'), "2026-01-01T00:00:00Z", "ZGlnZXN0"};

// The marker keeps a missing element apart from an empty one, and turns a missing child into a
// readable mismatch instead of a null dereference.
QString ChildText(const XmlElement& parent, const QString& childNs, QStringView name) {
    const auto* child = parent.Child(childNs, name);
    return child ? child->Text() : QStringLiteral("<absent>");
}

}  // namespace

TEST(OnvifRequests, EachOperationIsItsServicesElementWithItsAction) {
    // Each row pairs a built request with the namespace and local name that its body element must
    // have. The namespace matters: FocusMove and FocusStop produce "Move" and "Stop" in the
    // imaging namespace, and PTZ has a Stop of its own.
    const struct {
        SoapRequest request;
        const QString& ns;
        const char16_t* operation;
    } cases[] = {
        {GetSystemDateAndTime(), ns::kDevice, u"GetSystemDateAndTime"},
        {GetServices(kToken), ns::kDevice, u"GetServices"},
        {GetCapabilities(kToken), ns::kDevice, u"GetCapabilities"},
        {GetProfiles(kToken), ns::kMedia, u"GetProfiles"},
        {GetNodes(kToken), ns::kPtz, u"GetNodes"},
        {GetConfigurationOptions(kToken, "cfg"), ns::kPtz, u"GetConfigurationOptions"},
        {ContinuousMove(kToken, "p", {{{0.5, -0.5}}, 0.1}, 5s), ns::kPtz, u"ContinuousMove"},
        {Stop(kToken, "p", true, true), ns::kPtz, u"Stop"},
        {GotoPreset(kToken, "p", "1"), ns::kPtz, u"GotoPreset"},
        {SetPreset(kToken, "p", "7", std::nullopt), ns::kPtz, u"SetPreset"},
        {RemovePreset(kToken, "p", "1"), ns::kPtz, u"RemovePreset"},
        {GetPresets(kToken, "p"), ns::kPtz, u"GetPresets"},
        {SendAuxiliaryCommand(kToken, "p", "tt:Wiper|On"), ns::kPtz, u"SendAuxiliaryCommand"},
        {GetStatus(kToken, "p"), ns::kPtz, u"GetStatus"},
        {GetMoveOptions(kToken, "vs"), ns::kImaging, u"GetMoveOptions"},
        {FocusMove(kToken, "vs", 0.5), ns::kImaging, u"Move"},
        {FocusStop(kToken, "vs"), ns::kImaging, u"Stop"},
    };
    for (const auto& c : cases) {
        const QString operation = QString::fromUtf16(c.operation);
        // Tags failures inside the loop with the operation, as all rows share the same lines.
        SCOPED_TRACE(operation.toStdString());
        const auto body = BodyOf(c.request);
        // Ends the test before the dereference below if the envelope could not be read.
        ASSERT_NE(body.content, nullptr);
        EXPECT_TRUE(body.content->Is(c.ns, operation));
        EXPECT_EQ(c.request.action, c.ns + u'/' + operation);
        EXPECT_EQ(c.request.ContentType(), "application/soap+xml; charset=utf-8; action=\"" +
                                               c.request.action.toUtf8() + '"');
        // Everything but the clock request carries the token.
        EXPECT_EQ(body.header != nullptr, operation != u"GetSystemDateAndTime");
    }
}

// Without a token the Header element is left out entirely, not written empty, and the body is
// still readable.
TEST(OnvifRequests, WithoutATokenThereIsNoHeader) {
    EXPECT_EQ(BodyOf(GetProfiles(std::nullopt)).header, nullptr);
    EXPECT_EQ(BodyOf(Stop(std::nullopt, "p", true, false)).header, nullptr);
}

TEST(OnvifRequests, DeviceRequestsAskForAddressesOnly) {
    // The temporary body lives until the end of the full expression, so its content stays valid
    // while ChildText copies the text out.
    EXPECT_EQ(ChildText(*BodyOf(GetServices(kToken)).content, ns::kDevice, u"IncludeCapability"),
              "false");
    EXPECT_EQ(ChildText(*BodyOf(GetCapabilities(kToken)).content, ns::kDevice, u"Category"), "All");
}

TEST(OnvifRequests, ContinuousMoveCarriesVelocityInTheGenericSpacesAndItsTimeout) {
    // The inner braces are the pan and tilt pair, which become x and y of one element; the last
    // number is the zoom.
    const auto body = BodyOf(ContinuousMove(kToken, "prof 1", {{{-1.0, 0.25}}, -0.5}, 2500ms));
    const auto& move = *body.content;
    EXPECT_EQ(ChildText(move, ns::kPtz, u"ProfileToken"), "prof 1");
    // The duration is parsed back and not compared as text, because 2.5 seconds can be written in
    // more than one valid way.
    EXPECT_EQ(ParseXsDuration(ChildText(move, ns::kPtz, u"Timeout")), 2500ms);
    const auto* velocity = move.Child(ns::kPtz, u"Velocity");
    ASSERT_NE(velocity, nullptr);
    const auto* panTilt = velocity->Child(ns::kSchema, u"PanTilt");
    const auto* zoom = velocity->Child(ns::kSchema, u"Zoom");
    ASSERT_TRUE(panTilt && zoom);
    // Numbers are compared as text here, so their form is fixed too: -1.0 is written without a
    // fraction.
    EXPECT_EQ(panTilt->Attribute(u"x"), "-1");
    EXPECT_EQ(panTilt->Attribute(u"y"), "0.25");
    EXPECT_EQ(panTilt->Attribute(u"space"), ns::kPanTiltVelocityGeneric);
    EXPECT_EQ(zoom->Attribute(u"x"), "-0.5");
    EXPECT_EQ(zoom->Attribute(u"space"), ns::kZoomVelocityGeneric);
}

TEST(OnvifRequests, ContinuousMoveLeavesOutTheAxesThatDoNotMove) {
    const auto zoomOnly = BodyOf(ContinuousMove(kToken, "p", {std::nullopt, 1.0}, 5s));
    const auto* velocity = zoomOnly.content->Child(ns::kPtz, u"Velocity");
    ASSERT_NE(velocity, nullptr);
    // An axis given as nullopt has no element at all, which differs from an axis at zero, tested
    // below.
    EXPECT_EQ(velocity->Child(ns::kSchema, u"PanTilt"), nullptr);
    EXPECT_NE(velocity->Child(ns::kSchema, u"Zoom"), nullptr);

    // The zero move a camera that refuses Stop gets: both axes, at zero.
    const auto zero = BodyOf(ContinuousMove(kToken, "p", {{{0.0, -0.0}}, 0.0}, 5s));
    const auto* stopped = zero.content->Child(ns::kPtz, u"Velocity");
    // Tilt was passed as -0.0, which ordinary formatting would write as "-0". The sign has to be
    // dropped.
    EXPECT_EQ(stopped->Child(ns::kSchema, u"PanTilt")->Attribute(u"y"), "0");
    EXPECT_EQ(stopped->Child(ns::kSchema, u"Zoom")->Attribute(u"x"), "0");
}

// All four combinations are tried because both flags must be written even when false; an omitted
// one would read as "<absent>" and fail.
TEST(OnvifRequests, StopNamesWhichAxesStop) {
    for (const bool panTilt : {false, true}) {
        for (const bool zoom : {false, true}) {
            const auto body = BodyOf(Stop(kToken, "p", panTilt, zoom));
            EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"PanTilt"), panTilt ? "true" : "false");
            EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"Zoom"), zoom ? "true" : "false");
        }
    }
}

TEST(OnvifRequests, PresetRequestsNameProfileAndPreset) {
    // The token holds characters that are markup in XML, so unescaped text would break the
    // envelope.
    auto body = BodyOf(GotoPreset(kToken, "p", "tok<&>"));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"ProfileToken"), "p");
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"PresetToken"), "tok<&>");  // escaped, read back

    body = BodyOf(SetPreset(kToken, "p", "12", std::nullopt));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"PresetName"), "12");
    // No token asks the camera for a new preset, so the element must be missing, not empty. With a
    // token, the existing preset is overwritten.
    EXPECT_EQ(body.content->Child(ns::kPtz, u"PresetToken"), nullptr);
    body = BodyOf(SetPreset(kToken, "p", "12", QStringLiteral("5")));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"PresetToken"), "5");

    body = BodyOf(RemovePreset(kToken, "p", "5"));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"PresetToken"), "5");
    body = BodyOf(SendAuxiliaryCommand(kToken, "p", "tt:Wiper|Off"));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"AuxiliaryData"), "tt:Wiper|Off");
    body = BodyOf(GetConfigurationOptions(kToken, "cfg"));
    EXPECT_EQ(ChildText(*body.content, ns::kPtz, u"ConfigurationToken"), "cfg");
}

TEST(OnvifRequests, FocusRequestsNameTheVideoSource) {
    auto body = BodyOf(FocusMove(kToken, "vs0", -0.75));
    EXPECT_EQ(ChildText(*body.content, ns::kImaging, u"VideoSourceToken"), "vs0");
    const auto* focus = body.content->Child(ns::kImaging, u"Focus");
    // The null check lets a missing Focus element reach the assertion below as a plain failure.
    const auto* continuous = focus ? focus->Child(ns::kSchema, u"Continuous") : nullptr;
    ASSERT_NE(continuous, nullptr);
    // Focus speed is the text of an element, signed for direction, where the PTZ velocities are
    // attributes.
    EXPECT_EQ(ChildText(*continuous, ns::kSchema, u"Speed"), "-0.75");
    body = BodyOf(FocusStop(kToken, "vs0"));
    EXPECT_EQ(ChildText(*body.content, ns::kImaging, u"VideoSourceToken"), "vs0");
    body = BodyOf(GetMoveOptions(kToken, "vs0"));
    EXPECT_EQ(ChildText(*body.content, ns::kImaging, u"VideoSourceToken"), "vs0");
}
