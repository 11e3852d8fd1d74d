// The simulator's seeded presets read by the panel's own numbering and function table: a
// camera that lists its functions by name and one that does not; a name stored and read back.
#include <gtest/gtest.h>

#include "CameraTokens.h"
#include "OnvifSimFixture.h"
#include "PresetSeeds.h"
#include "onvif/PtzRequests.h"
#include "onvif/client/FunctionPresets.h"
#include "onvif/client/PresetNumbering.h"
#include "support/FunctionPresetTokens.h"

namespace {

class OnvifPresetSeed : public OnvifSimFixture {
protected:
    std::vector<onvif::PtzPreset> Listed() {
        const auto presets = onvif::ReadPresets(Ok(onvif::GetPresets(Token(), kPtzProfileToken)));
        EXPECT_TRUE(presets.Ok());
        return presets.Ok() ? presets.Value() : std::vector<onvif::PtzPreset>{};
    }
    // Goes to `token` as the panel would and returns what the camera recalled.
    QString Recall(const QString& token) {
        Ok(onvif::GotoPreset(Token(), kPtzProfileToken, token));
        return camera_.LastRecalled();
    }
};

}  // namespace

TEST_F(OnvifPresetSeed, GoToSixteenOnACameraThatNamesItsPresetsPresetN) {
    SeedPresets(camera_, PresetSeed::Numbered);
    const auto token = onvif::PresetTokenOf(16, Listed(), {});
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(Recall(*token), "16");
}

TEST_F(OnvifPresetSeed, FunctionsByNameOnlyWhereTheCameraListsThem) {
    SeedPresets(camera_, PresetSeed::Functions);
    const auto listing = Listed();
    for (const auto& f : test_support::kFamilyFunctionTokens) {
        SCOPED_TRACE(f.token);
        const auto token = onvif::FunctionPresetToken(f.function, listing);
        ASSERT_TRUE(token.has_value());
        EXPECT_EQ(Recall(*token), f.token);
    }
}

TEST(OnvifPresetSeedPlain, ACameraWithoutFunctionNamesServesNone) {
    ManualClock clock;
    OnvifCamera camera(clock);
    SeedPresets(camera, PresetSeed::Numbered);
    std::vector<onvif::PtzPreset> listing;
    for (const StoredPreset& p : camera.Presets()) listing.push_back({p.token, p.name});
    ASSERT_EQ(listing.size(), static_cast<std::size_t>(kSeededPresets));
    for (const auto function : {onvif::CameraFunction::StartAutoScan,
                                onvif::CameraFunction::StopScan, onvif::CameraFunction::OsdMenu}) {
        EXPECT_FALSE(onvif::FunctionPresetToken(function, listing).has_value());
    }
}

TEST_F(OnvifPresetSeed, ANameStoredWithAPresetComesBackInGetPresets) {
    SeedPresets(camera_, PresetSeed::Numbered);
    const QString name = QStringLiteral("Ворота & въезд <север>");
    const auto token = onvif::PresetTokenOf(16, Listed(), {});
    ASSERT_TRUE(token.has_value());
    const auto stored =
        onvif::ReadSetPreset(Ok(onvif::SetPreset(Token(), kPtzProfileToken, name, token)));
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.Value(), *token);
    const auto listing = Listed();
    const auto back = std::ranges::find(listing, *token, &onvif::PtzPreset::token);
    ASSERT_NE(back, listing.end());
    EXPECT_EQ(back->name, name);
    // Named by the operator, it is still preset 16: by its token now.
    EXPECT_EQ(onvif::PresetTokenOf(16, listing, {}), *token);
}
