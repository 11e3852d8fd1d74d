// The simulated camera's services, read back with the message layer's own readers.
#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include "CameraTokens.h"
#include "OnvifSimFixture.h"
#include "onvif/DeviceReplies.h"
#include "onvif/DeviceRequests.h"
#include "onvif/ImagingReplies.h"
#include "onvif/ImagingRequests.h"
#include "onvif/MediaReplies.h"
#include "onvif/MediaRequests.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/PtzRequests.h"
#include "onvif/SoapReply.h"

using namespace std::chrono_literals;

namespace {

using OnvifServices = OnvifSimFixture;

// Sends requests to the camera's services and reads the answers with the readers the client uses,
// so writer and reader are held against each other. Post gives the whole answer with its status,
// body and log line, while Ok feeds an answer to a reader. Where an answer is empty, the tests
// look at camera_ to see that the request took effect. Refused requests run from a table, and each
// must come back as a SOAP fault with its own subcode.
TEST_F(OnvifServices, NameEveryServiceAtTheAddressTheRequestCameTo) {
    const auto services = onvif::ReadServices(Ok(onvif::GetServices(Token())));
    const auto capabilities = onvif::ReadCapabilities(Ok(onvif::GetCapabilities(Token())));
    // The two operations answer in different shapes, but their readers give the same type, so one
    // loop can hold both to the same addresses.
    for (const auto* read : {&services, &capabilities}) {
        ASSERT_TRUE(read->Ok()) << read->Failure().detail.toStdString();
        EXPECT_EQ(read->Value().device, kBaseUrl + "/onvif/device_service");
        EXPECT_EQ(read->Value().media, kBaseUrl + "/onvif/media_service");
        EXPECT_EQ(read->Value().ptz, kBaseUrl + "/onvif/ptz_service");
        EXPECT_EQ(read->Value().imaging, kBaseUrl + "/onvif/imaging_service");
    }
}

TEST_F(OnvifServices, OfferTwoProfilesOfWhichTheFirstMoves) {
    const auto profiles = onvif::ReadProfiles(Ok(onvif::GetProfiles(Token())));
    ASSERT_TRUE(profiles.Ok());
    // The count is checked first because the next lines index into the list.
    ASSERT_EQ(profiles.Value().size(), 2u);
    const onvif::MediaProfile& main = profiles.Value()[0];
    const onvif::MediaProfile& sub = profiles.Value()[1];
    EXPECT_EQ(main.token, kPtzProfileToken);
    EXPECT_EQ(main.ptzConfigurationToken, kPtzConfigurationToken);
    EXPECT_EQ(main.videoSourceToken, kVideoSourceToken);
    EXPECT_EQ(sub.token, kPlainProfileToken);
    // This profile is there to be refused: a move on it is answered with NoPTZProfile in the table
    // further down.
    EXPECT_FALSE(sub.HasPtz());
    // Both profiles show the same video source, so they differ in PTZ and not in what they look
    // at.
    EXPECT_EQ(sub.videoSourceToken, kVideoSourceToken);
}

TEST_F(OnvifServices, ListTheNodeWithContinuousMovesPresetsAndAuxiliaryCommands) {
    const auto nodes = onvif::ReadNodes(Ok(onvif::GetNodes(Token())));
    ASSERT_TRUE(nodes.Ok());
    ASSERT_EQ(nodes.Value().size(), 1u);
    const onvif::PtzNode& node = nodes.Value()[0];
    EXPECT_EQ(node.token, kPtzNodeToken);
    EXPECT_TRUE(node.continuousPanTilt);
    EXPECT_TRUE(node.continuousZoom);
    // The node states the same maximum at which the camera stops giving out new presets.
    EXPECT_EQ(node.maxPresets, kMaxPresets);
    // Compared as a list, so the order counts too. The text before the bar names the output and is
    // what AuxiliaryOn takes; the text after it is the state.
    EXPECT_EQ(node.auxiliaryCommands, (std::vector<QString>{"tt:Wiper|On", "tt:Wiper|Off",
                                                            "tt:IRLamp|On", "tt:IRLamp|Off"}));
}

TEST_F(OnvifServices, StateTheTimeoutRangeUnlessToldNotTo) {
    const auto withRange = onvif::ReadConfigurationOptions(
        Ok(onvif::GetConfigurationOptions(Token(), kPtzConfigurationToken)));
    ASSERT_TRUE(withRange.Ok());
    ASSERT_TRUE(withRange.Value().timeout.has_value());
    // The limits are whole seconds in this range, so 5 s lies inside and 500 ms would not.
    EXPECT_EQ(withRange.Value().timeout->min, 1s);
    EXPECT_EQ(withRange.Value().timeout->max, 60s);

    Configure({kUser, kPassword, false, /*noTimeout=*/true});
    const auto without = onvif::ReadConfigurationOptions(
        Ok(onvif::GetConfigurationOptions(Token(), kPtzConfigurationToken)));
    ASSERT_TRUE(without.Ok());
    // The answer itself is still good; the timeout is left out of it, so a client can tell that
    // there is no range to keep to.
    EXPECT_FALSE(without.Value().timeout.has_value());
}

TEST_F(OnvifServices, OfferAContinuousFocusDriveOnTheVideoSource) {
    const auto options =
        onvif::ReadMoveOptions(Ok(onvif::GetMoveOptions(Token(), kVideoSourceToken)));
    ASSERT_TRUE(options.Ok());
    ASSERT_TRUE(options.Value().continuous.has_value());
    // The speed is signed: the sign gives the direction, and 0 is standing still.
    EXPECT_EQ(options.Value().continuous->min, -1.0);
    EXPECT_EQ(options.Value().continuous->max, 1.0);

    EXPECT_TRUE(onvif::ReadEmptyAnswer(Ok(onvif::FocusMove(Token(), kVideoSourceToken, -0.25)),
                                       onvif::ns::kImaging, u"MoveResponse")
                    .Ok());
    // The answer to a focus move is empty, so the effect can be seen only on the camera.
    EXPECT_EQ(camera_.FocusSpeed(), -0.25);
    EXPECT_TRUE(onvif::ReadEmptyAnswer(Ok(onvif::FocusStop(Token(), kVideoSourceToken)),
                                       onvif::ns::kImaging, u"StopResponse")
                    .Ok());
    EXPECT_EQ(camera_.FocusSpeed(), 0.0);
}

TEST_F(OnvifServices, SwitchTheAuxiliaryOutputsTheNodeLists) {
    ASSERT_EQ(
        Post(onvif::SendAuxiliaryCommand(Token(), kPtzProfileToken, "tt:Wiper|On")).httpStatus,
        200);
    EXPECT_TRUE(camera_.AuxiliaryOn("tt:Wiper"));
    // The other output has to stay off, which shows that the command reached just the one it
    // names.
    EXPECT_FALSE(camera_.AuxiliaryOn("tt:IRLamp"));
    ASSERT_EQ(
        Post(onvif::SendAuxiliaryCommand(Token(), kPtzProfileToken, "tt:Wiper|Off")).httpStatus,
        200);
    EXPECT_FALSE(camera_.AuxiliaryOn("tt:Wiper"));
}

// Requests the camera must refuse, and the fault subcode each gets.
struct Refusal {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* what;
    // A function and not a finished request, because the table is built before a fixture exists
    // and the token is made only inside the test.
    std::function<onvif::SoapRequest(const onvif::Security&)> request;
    // Only the local name; the test looks for it in the ONVIF error namespace.
    const char* subcode;
    int httpStatus;
};

// The fixture already brings in testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class OnvifRefusals : public OnvifSimFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OnvifRefusals, AnswerAFaultWithTheSubcode) {
    const ServiceAnswer answer = Post(GetParam().request(Token()));
    EXPECT_EQ(answer.httpStatus, GetParam().httpStatus);
    // The expected element does not matter, as a fault has to be reported as one whatever answer
    // the reader was waiting for. That lets one check serve PTZ and imaging requests alike.
    const auto read = onvif::ReadEmptyAnswer(answer.body, onvif::ns::kPtz, u"Whatever");
    ASSERT_FALSE(read.Ok());
    ASSERT_EQ(read.Failure().kind, onvif::ReplyFailure::Kind::Fault);
    EXPECT_TRUE(
        read.Failure().fault.HasSubcode(onvif::ns::kError, QString::fromLatin1(GetParam().subcode)))
        << read.Failure().detail.toStdString();
    // The log has two wordings for a request that was not carried out, and either will do here.
    EXPECT_TRUE(answer.line.contains("refused") || answer.line.contains("not supported"))
        << answer.line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnvifRefusals,
    ::testing::Values(
        Refusal{"MoveOnTheProfileWithoutPtz",
                [](const onvif::Security& s) {
                    // This profile exists but cannot move, so its subcode differs from that of the
                    // unknown profile in the next case.
                    return onvif::ContinuousMove(
                        s, kPlainProfileToken,
                        onvif::PtzVelocity{std::pair{0.5, 0.0}, std::nullopt}, 5s);
                },
                "NoPTZProfile", 400},
        Refusal{"MoveOnAnUnknownProfile",
                [](const onvif::Security& s) {
                    return onvif::ContinuousMove(
                        s, "nope", onvif::PtzVelocity{std::pair{0.5, 0.0}, std::nullopt}, 5s);
                },
                "NoProfile", 400},
        Refusal{"UnknownAuxiliaryCommand",
                [](const onvif::Security& s) {
                    // Has the form of the node's commands, but names an output that is not in its
                    // list.
                    return onvif::SendAuxiliaryCommand(s, kPtzProfileToken, "tt:Heater|On");
                },
                "AuxiliaryDataNotSupported", 400},
        Refusal{
            "GotoAPresetNeverSet",
            [](const onvif::Security& s) { return onvif::GotoPreset(s, kPtzProfileToken, "7"); },
            "NoToken", 400},
        Refusal{"OverwriteAPresetNeverSet",
                [](const onvif::Security& s) {
                    // A given token means overwriting, so it must already exist. Without a token
                    // the same request would make a new preset.
                    return onvif::SetPreset(s, kPtzProfileToken, "x", QString("9"));
                },
                "NoToken", 400},
        Refusal{"OptionsOfAnUnknownConfiguration",
                [](const onvif::Security& s) { return onvif::GetConfigurationOptions(s, "other"); },
                "NoConfig", 400},
        Refusal{"FocusOnAnUnknownSource",
                [](const onvif::Security& s) { return onvif::FocusMove(s, "other", 0.5); },
                "NoSource", 400},
        Refusal{"AnOperationTheCameraDoesNotHave",
                [](const onvif::Security& s) {
                    // The body is written by hand around a good token, so the only thing wrong is
                    // the operation. It gets 500, while the cases with a wrong argument get 400.
                    return onvif::BuildSoapRequest("x", s, [](QXmlStreamWriter& w) {
                        w.writeEmptyElement(onvif::ns::kPtz, "AbsoluteMove");
                    });
                },
                "ActionNotSupported", 500}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OnvifServices, RefuseADocumentThatIsNoSoapRequest) {
    // Three stages of failure: text that is no XML, XML that is no envelope, and an envelope whose
    // body holds no operation.
    for (const QByteArray& document :
         {QByteArray("not xml"), QByteArray("<a/>"),
          QByteArray("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
                     "<s:Body/></s:Envelope>")}) {
        // Goes straight to Handle, as these bytes are not a request that could be built. The
        // second argument is the address that the services put into their answers.
        const ServiceAnswer answer = service_->Handle(document, kBaseUrl);
        EXPECT_EQ(answer.httpStatus, 400) << document.constData();
        // Even for input that could not be read, the refusal itself has to be proper SOAP, so that
        // a client finds a fault in it.
        const auto read = onvif::ReadSoapBody(answer.body);
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Failure().kind, onvif::ReplyFailure::Kind::Fault);
    }
}

}  // namespace
