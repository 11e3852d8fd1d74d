// Which camera preset is the operator's preset N, over GetPresets documents as cameras send
// them, and what storing N does: overwrite that preset, or keep the token of a new one.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "onvif/OnvifNamespaces.h"

using namespace onvif;
using namespace onvif_test;

namespace {

using Presets = std::vector<std::pair<QString, QString>>;

// Connects a session to a scripted camera with a given preset list and the operator's numbers,
// then recalls and stores presets by number. The requests that reach the transport show which
// preset was chosen: GoneTo() returns the token of the recall, or nothing when no request went
// out. For storing, the tests answer SetPreset by hand, let the session read the list again, and
// then check which number the new token got. The camera must be scripted before Connect(), since
// the preset list is read while connecting.
struct Connected {
    explicit Connected(const Presets& presets, const std::map<QString, int>& numbers = {}) {
        CameraScript script;
        script.presets = presets;
        rig.ScriptCamera(script);
        CameraSettings settings;
        settings.presetNumbers = numbers;
        rig.Connect(settings);
    }
    // The token GotoPreset(number) went to; empty when nothing went out.
    QString GoneTo(int number) {
        const std::size_t before = rig.transport.posts.size();
        rig.session.GotoPreset(number);
        // Without this check the last post would be one from connecting or an earlier recall, and
        // its token would be taken for this one's.
        if (rig.transport.posts.size() == before) return {};
        return rig.transport.posts.back().BodyText(ns::kPtz, u"PresetToken");
    }
    CameraRig rig;
};

QByteArray SetPresetAnswer(const QString& token) {
    return ReplyDocument(QStringLiteral("<ptz:SetPresetResponse><ptz:PresetToken>%1"
                                        "</ptz:PresetToken></ptz:SetPresetResponse>")
                             .arg(token));
}

}  // namespace

// The operator's number comes first, then a name that is the number, then "Preset N" in any case,
// with spaces or leading zeros before the number. The token counts only for a preset that has no
// number otherwise: token "16" named "Preset 7" is 7 and not also 16. A preset the operator
// numbered 9 no longer answers to the 3 in its name or token.
TEST(PresetNumbers, OfGetPresetsDocuments) {
    const struct {
        const char* name;
        // Pairs of token and name; a null QString stands for a preset without a name.
        Presets presets;
        std::map<QString, int> numbers;  // the operator's, by token
        int number;
        const char* token;  // "": none, nothing is sent
    } cases[] = {
        {"a name that is the number", {{"a", "Gate"}, {"b", "16"}}, {}, 16, "b"},
        {"Preset N", {{"1", "Preset 1"}, {"16", "Preset 16"}}, {}, 16, "16"},
        {"PRESET016", {{"x", "PRESET016"}}, {}, 16, "x"},
        {"preset16", {{"x", "preset16"}}, {}, 16, "x"},
        {"Preset  16 with two spaces", {{"x", "Preset  16"}}, {}, 16, "x"},
        {"Preset 16 of another token", {{"16", "Preset 7"}, {"q", "Preset 16"}}, {}, 16, "q"},
        {"numbered by name, not also by token", {{"16", "Preset 7"}}, {}, 16, ""},
        {"tokens only", {{"15", QString()}, {"16", QString()}}, {}, 16, "16"},
        {"a token that is not a number", {{"016", QString()}}, {}, 16, ""},
        {"Парковка 2 is no 2", {{"a", "Парковка 2"}}, {}, 2, ""},
        {"Preset 2a is no 2", {{"a", "Preset 2a"}, {"b", "My preset 2"}}, {}, 2, ""},
        {"a name before a Preset N", {{"a", "Preset 3"}, {"b", "3"}}, {}, 3, "b"},
        {"the operator's number first", {{"a", "3"}, {"b", "Ворота"}}, {{"b", 3}}, 3, "b"},
        {"the operator's other number", {{"a", "Preset 3"}}, {{"a", 9}}, 3, ""},
        {"the operator's other number, token", {{"3", QString()}}, {{"3", 9}}, 3, ""},
        {"the operator's number of a gone preset", {{"a", "Ворота"}}, {{"gone", 4}}, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connected camera(c.presets, c.numbers);
        EXPECT_EQ(camera.GoneTo(c.number), c.token);
    }
}

TEST(PresetNumbers, StoringOverwritesPresetNOrKeepsTheNewToken) {
    const struct {
        const char* name;
        Presets presets;
        int number;
        const char* sentToken;  // "": a new preset
        // An overwritten preset keeps its name. One without a name, or a new one, is named with
        // the number itself, such as "16" or "2".
        const char* sentName;
    } cases[] = {
        {"overwrite Preset 16 under its name", {{"16", "Preset 16"}}, 16, "16", "Preset 16"},
        {"overwrite by token", {{"16", QString()}}, 16, "16", "16"},
        {"a new slot", {{"1", "Preset 1"}, {"a", "Парковка 2"}}, 2, "", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Connected camera(c.presets);
        QString numberedToken;
        int numbered = 0;
        // Connected before SetPreset, since the signal comes with the camera's answer. `numbered`
        // stays 0 when it is not sent.
        QObject::connect(&camera.rig.session, &CameraSession::PresetNumbered,
                         [&](const QString& token, int number) {
                             numberedToken = token;
                             numbered = number;
                         });
        // The index the next post will have, used below to read the request and to answer it.
        const std::size_t request = camera.rig.transport.posts.size();
        camera.rig.session.SetPreset(c.number);
        ASSERT_EQ(camera.rig.Sent(), std::vector<QString>{"SetPreset"});
        const auto& sent = camera.rig.transport.posts[request];
        // BodyText gives "<absent>" for an element the request does not contain. A new preset must
        // go out without a token so that the camera assigns one.
        EXPECT_EQ(sent.BodyText(ns::kPtz, u"PresetToken"),
                  *c.sentToken ? QString(c.sentToken) : QStringLiteral("<absent>"));
        EXPECT_EQ(sent.BodyText(ns::kPtz, u"PresetName"), c.sentName);

        // The camera names its new preset its own way; its token, not the list, makes it N.
        Presets after = c.presets;
        after.emplace_back("slot-40", "Preset 40");
        // Scripted before the answer is given, because the answer makes the session read the list
        // again.
        camera.rig.transport.Script("GetPresets", Http(PresetsDocument(after)));
        camera.rig.transport.Answer(request,
                                    Http(SetPresetAnswer(*c.sentToken ? c.sentToken : "slot-40")));
        camera.rig.transport.Pump();
        if (*c.sentToken) {
            // Overwriting announces no number: the preset was already found by its name or token.
            EXPECT_EQ(numbered, 0);
            continue;
        }
        EXPECT_EQ(numberedToken, "slot-40");
        EXPECT_EQ(numbered, c.number);
        // For the new slot, 2 now leads to "slot-40" though its name says 40.
        EXPECT_EQ(camera.GoneTo(c.number), "slot-40");
        EXPECT_EQ(camera.GoneTo(40), "");  // the operator's number beats its name
    }
}

TEST(PresetNumbers, ANewPresetWithoutATokenInTheAnswerGetsNoNumber) {
    Connected camera(Presets{{"1", "Preset 1"}});
    int told = 0;
    QObject::connect(&camera.rig.session, &CameraSession::PresetNumbered, [&] { ++told; });
    const std::size_t request = camera.rig.transport.posts.size();
    camera.rig.session.SetPreset(5);
    // The store succeeds but the answer names no token, so there is nothing the number could be
    // tied to. The signal stays silent and a recall of 5 sends nothing.
    camera.rig.transport.Answer(request, Http(EmptyAnswer("ptz:SetPresetResponse")));
    camera.rig.transport.Pump();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(camera.GoneTo(5), "");
}

TEST(PresetNumbers, RecallSpeedGoesWithGotoPresetWhereTheOperatorSetOne) {
    CameraRig rig;
    CameraScript script;
    script.presets = {{"a", "1"}, {"b", "2"}};
    rig.ScriptCamera(script);
    CameraSettings settings;
    // Speeds are held by token, as fractions of full speed. Only "b" has one, so the recall of
    // preset 1 carries no Speed element at all.
    settings.presetSpeeds = {{"b", 0.25}};
    rig.Connect(settings);
    rig.session.GotoPreset(1);
    EXPECT_EQ(rig.transport.posts.back().BodyText(ns::kPtz, u"Speed"), "<absent>");
    rig.session.GotoPreset(2);
    const auto& sent = rig.transport.posts.back();
    // The one fraction is used for both pan/tilt and zoom.
    EXPECT_EQ(sent.BodyAttribute(ns::kSchema, u"PanTilt", u"x"), "0.25");
    EXPECT_EQ(sent.BodyAttribute(ns::kSchema, u"Zoom", u"x"), "0.25");
}
