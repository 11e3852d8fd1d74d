// Our reply readers over documents recorded from real cameras, as the npm package onvif ships
// them for its own tests. They are read where the package is installed
// (DRAVENT_ONVIF_RECORDED_REPLIES names its test/serverMockup folder); never copied here.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdlib>

#include "onvif/DeviceReplies.h"
#include "onvif/MediaReplies.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/ProbeMatches.h"
#include "onvif/PtzReplies.h"

using namespace std::chrono_literals;

namespace {

// Document only sets a flag when it finds nothing, because GTEST_SKIP returns from the function it
// stands in without a value and so cannot be used in a function that returns the bytes. The
// RECORDED macro reads the flag in the test body and skips there.
class RecordedReplies : public ::testing::Test {
protected:
    // The recorded document, or a skip when the package is not installed.
    QByteArray Document(const char* name) {
        const char* folder = std::getenv("DRAVENT_ONVIF_RECORDED_REPLIES");
        // A variable that is set but empty counts as not installed, too; otherwise the path would
        // start at the root folder.
        if (!folder || !*folder) {
            skipped_ = true;
            return {};
        }
        QFile file(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name));
        // A single missing file also skips its test, so a folder that holds only some of the
        // documents does not turn the run red.
        if (!file.open(QIODevice::ReadOnly)) {
            skipped_ = true;
            return {};
        }
        return file.readAll();
    }
    // GoogleTest builds a new fixture object for each test, so a skip in one test does not carry
    // over to the next.
    bool skipped_ = false;
};

// This has to be a macro, since the skip must return from the test itself. It declares the
// variable in the test's own scope, so it cannot be wrapped in a block, and it expands to several
// statements, so it must not be the body of an unbraced if. The closing static_assert takes the
// semicolon written after the call.
#define RECORDED(variable, name)                                                         \
    const QByteArray variable = Document(name);                                          \
    if (skipped_) GTEST_SKIP() << name << " is not installed (npm package onvif 0.8.1)"; \
    static_assert(true)

TEST_F(RecordedReplies, SystemDateAndTime) {
    RECORDED(document, "GetSystemDateAndTime.xml");
    const auto time = onvif::ReadSystemDateAndTime(document);
    ASSERT_TRUE(time.Ok()) << time.Failure().detail.toStdString();
    EXPECT_EQ(time.Value(), QDateTime(QDate(2014, 12, 24), QTime(19, 14, 37), Qt::UTC));
}

TEST_F(RecordedReplies, ServicesAndCapabilitiesOnOneAddress) {
    RECORDED(services, "GetServices.xml");
    RECORDED(capabilities, "GetCapabilities.xml");
    // Both readers give the same result type, so one loop can hold the two differently shaped
    // answers to the same expectations.
    for (const auto& read :
         {onvif::ReadServices(services), onvif::ReadCapabilities(capabilities)}) {
        ASSERT_TRUE(read.Ok()) << read.Failure().detail.toStdString();
        const QString one = QStringLiteral("http://192.168.68.111/onvif/services");
        // The camera serves everything at one address, so a repeated address must still fill each
        // service's own field.
        EXPECT_EQ(read.Value().device, one);
        EXPECT_EQ(read.Value().media, one);
        EXPECT_EQ(read.Value().ptz, one);
        EXPECT_EQ(read.Value().imaging, one);
    }
}

TEST_F(RecordedReplies, ProfileWithPtzAndVideoSource) {
    RECORDED(document, "GetProfiles.xml");
    const auto profiles = onvif::ReadProfiles(document);
    ASSERT_TRUE(profiles.Ok()) << profiles.Failure().detail.toStdString();
    // The size is asserted, not just expected, because the next line takes element 0.
    ASSERT_EQ(profiles.Value().size(), 1u);
    const onvif::MediaProfile& profile = profiles.Value()[0];
    EXPECT_EQ(profile.token, "main");
    EXPECT_EQ(profile.name, "main");
    // The PTZ configuration's token differs from the profile's: "default" here against "main"
    // above. Mixing up the two would show.
    EXPECT_EQ(profile.ptzConfigurationToken, "default");
    EXPECT_EQ(profile.videoSourceToken, "vidsrc0");
}

TEST_F(RecordedReplies, NodeWithContinuousSpacesAndEightAuxiliaryCommands) {
    RECORDED(document, "GetNodes.xml");
    const auto nodes = onvif::ReadNodes(document);
    ASSERT_TRUE(nodes.Ok()) << nodes.Failure().detail.toStdString();
    ASSERT_EQ(nodes.Value().size(), 1u);
    const onvif::PtzNode& node = nodes.Value()[0];
    EXPECT_EQ(node.token, "default");
    EXPECT_TRUE(node.continuousPanTilt);
    EXPECT_TRUE(node.continuousZoom);
    EXPECT_EQ(node.maxPresets, 360);
    // Comparing whole vectors checks the order of the commands as well as their number.
    EXPECT_EQ(node.auxiliaryCommands, (std::vector<QString>{"AUX1", "AUX2", "AUX3", "AUX4", "AUX5",
                                                            "AUX6", "AUX7", "AUX8"}));
}

TEST_F(RecordedReplies, TimeoutRangeFromZero) {
    RECORDED(document, "GetConfigurationOptions.xml");
    const auto options = onvif::ReadConfigurationOptions(document);
    ASSERT_TRUE(options.Ok()) << options.Failure().detail.toStdString();
    ASSERT_TRUE(options.Value().timeout.has_value());
    // A minimum of zero is a stated bound and must not be taken for a missing one.
    EXPECT_EQ(options.Value().timeout->min, 0ms);
    EXPECT_EQ(options.Value().timeout->max, 10s);
    // A 5 s move fits that range as it is.
    EXPECT_EQ(onvif::ClampMoveTimeout(onvif::kMoveTimeout, options.Value().timeout), 5s);
}

TEST_F(RecordedReplies, PresetsInTheCamerasOrder) {
    RECORDED(document, "ptz.GetPresets.xml");
    const auto presets = onvif::ReadPresets(document);
    ASSERT_TRUE(presets.Ok()) << presets.Failure().detail.toStdString();
    const std::vector<onvif::PtzPreset>& list = presets.Value();
    // The document lists P001.. and the home positions; its template markers are only text.
    ASSERT_GE(list.size(), 3u);
    // The first, second and last entries pin the document's order without depending on how many
    // presets lie between them.
    EXPECT_EQ(list.front().token, "P001");
    EXPECT_EQ(list.front().name, "P001");
    EXPECT_EQ(list[1].token, "P002");
    EXPECT_EQ(list.back().token, "Home2");
}

TEST_F(RecordedReplies, TokenOfTheNewPreset) {
    RECORDED(document, "ptz.SetPreset.xml");
    const auto token = onvif::ReadSetPreset(document);
    ASSERT_TRUE(token.Ok()) << token.Failure().detail.toStdString();
    // The token stays text although it looks like a number.
    EXPECT_EQ(token.Value(), "20");
}

TEST_F(RecordedReplies, StatusWithPositionAndIdleAxes) {
    RECORDED(document, "GetStatus.xml");
    const auto status = onvif::ReadStatus(document);
    ASSERT_TRUE(status.Ok()) << status.Failure().detail.toStdString();
    // Both parts are optional, so they are asserted before being dereferenced below.
    ASSERT_TRUE(status.Value().panTilt && status.Value().zoom);
    // EXPECT_DOUBLE_EQ allows a difference of only 4 units in the last place, so a value that
    // passed through a float on the way would fail.
    EXPECT_DOUBLE_EQ(status.Value().panTilt->first, -0.864665985);
    EXPECT_DOUBLE_EQ(status.Value().panTilt->second, 0.267444015);
    EXPECT_DOUBLE_EQ(*status.Value().zoom, 0.211861998);
    EXPECT_EQ(status.Value().panTiltMove, onvif::MoveStatus::Idle);
    EXPECT_EQ(status.Value().zoomMove, onvif::MoveStatus::Idle);
}

TEST_F(RecordedReplies, ProbeMatchOfAVideoTransmitter) {
    RECORDED(document, "Probe.xml");
    // The document carries the marker RELATES_TO where a live answer names the probe it belongs
    // to. Passing the same text as our probe's id makes it count as ours, while the other id used
    // at the end gets NotOurs.
    const auto matches = onvif::ReadProbeMatches(document, QStringLiteral("RELATES_TO"));
    ASSERT_TRUE(matches.Ok()) << matches.Failure().detail.toStdString();
    ASSERT_EQ(matches.Value().size(), 1u);
    const onvif::ProbeMatch& match = matches.Value()[0];
    EXPECT_EQ(match.endpoint, "uuid:c9790c3a-701b-464d-a189-0060351c8ada");
    // This is a marker as well and no URL: the reader hands the addresses on as text without
    // judging them.
    EXPECT_EQ(match.xaddrs, std::vector<QString>{"SERVICE_URI"});
    EXPECT_TRUE(match.IsVideoTransmitter());
    // The same datagram is no answer to another probe.
    EXPECT_EQ(onvif::ReadProbeMatches(document, QStringLiteral("urn:uuid:other")).Failure().kind,
              onvif::ReplyFailure::Kind::NotOurs);
}

TEST_F(RecordedReplies, ABrokenFaultDocumentIsRefusedAsNoXml) {
    // Typographic quotes in its declaration and an undeclared envelope prefix.
    RECORDED(document, "Error.xml");
    const auto read = onvif::ReadProfiles(document);
    ASSERT_FALSE(read.Ok());
    // The kind matters here: the document fails at parsing, so it is reported neither as a fault
    // from the camera nor as an unexpected body.
    EXPECT_EQ(read.Failure().kind, onvif::ReplyFailure::Kind::NotXml);
}

TEST_F(RecordedReplies, AnotherOperationsAnswerIsNoProfiles) {
    RECORDED(document, "GetNodes.xml");
    // The document is readable and a valid answer, just to GetNodes, so the failure must be
    // UnexpectedBody and not NotXml. An empty profile list would be wrong too, as it would look
    // like a camera without profiles.
    const auto read = onvif::ReadProfiles(document);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Failure().kind, onvif::ReplyFailure::Kind::UnexpectedBody);
}

}  // namespace
