#include "TBFramework/testmode/TBBaseTestMode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

using TB::Base::TBBaseTestMode;
using TB::Base::TBBaseTestModeForcedRegion;
using TB::Base::TBBaseTestModeTierType;

namespace {

class TBBaseTestModeTest : public engine::testing::EngineTest {
protected:
    // Records every OnTestModeToggled of the current instance.
    std::vector<bool> toggles;
    int hides = 0;

    TBBaseTestMode* Listen() {
        auto* testMode = TBBaseTestMode::Instance();
        testMode->OnTestModeToggled += [this](bool isEnabled) { toggles.push_back(isEnabled); };
        testMode->OnTestModeHidden += [this] { ++hides; };
        return testMode;
    }
};

TEST_F(TBBaseTestModeTest, OneInstanceOnAKeptHiddenObject) {
    auto* testMode = TBBaseTestMode::Instance();
    ASSERT_NE(testMode, nullptr);
    EXPECT_EQ(TBBaseTestMode::Instance(), testMode);
    EXPECT_EQ(testMode->gameObject()->name(), "TBBaseTestMode");
    EXPECT_EQ(testMode->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBBaseTestMode>().size(), 1u);

    Restart();
    auto* fresh = TBBaseTestMode::Instance();
    ASSERT_NE(fresh, nullptr) << "a new world forgets the old instance and makes another";
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBBaseTestMode>().size(), 1u);
}

TEST_F(TBBaseTestModeTest, SettingsAreStoredAndLoadedByInitialize) {
    auto* testMode = TBBaseTestMode::Instance();
    testMode->Initialize();
    EXPECT_FALSE(testMode->IsEnabled());
    EXPECT_EQ(testMode->TierType(), TBBaseTestModeTierType::Production);
    EXPECT_EQ(testMode->ForcedRegion(), TBBaseTestModeForcedRegion::None);

    testMode->SetEnabled(true);
    testMode->SetTierType(TBBaseTestModeTierType::Staging);
    testMode->SetForcedRegion(TBBaseTestModeForcedRegion::GB);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBBaseTestMode_IsEnabled"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBBaseTestMode_TierType"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBBaseTestMode_ForcedRegion"), 3);

    Restart();  // saved to disk, not only held in memory
    auto* reloaded = TBBaseTestMode::Instance();
    EXPECT_FALSE(reloaded->IsEnabled()) << "nothing is loaded before Initialize";
    reloaded->Initialize();
    EXPECT_TRUE(reloaded->IsEnabled());
    EXPECT_EQ(reloaded->TierType(), TBBaseTestModeTierType::Staging);
    EXPECT_EQ(reloaded->ForcedRegion(), TBBaseTestModeForcedRegion::GB);
}

TEST_F(TBBaseTestModeTest, StoredValuesOutsideTheEnumsFallBack) {
    engine::PlayerPrefs::SetInt("TBBaseTestMode_TierType", 3);
    engine::PlayerPrefs::SetInt("TBBaseTestMode_ForcedRegion", -1);
    auto* testMode = TBBaseTestMode::Instance();
    testMode->Initialize();
    EXPECT_EQ(testMode->TierType(), TBBaseTestModeTierType::Production);
    EXPECT_EQ(testMode->ForcedRegion(), TBBaseTestModeForcedRegion::None);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "TBBaseTestMode"), 2);
}

TEST_F(TBBaseTestModeTest, ToggledRaisesOnlyWhenTheEffectiveStateChanges) {
    auto* testMode = Listen();
    testMode->Initialize();

    testMode->SetEnabled(true);
    testMode->SetEnabled(true);
    EXPECT_EQ(toggles, (std::vector<bool>{true}));

    testMode->SetPermitted(false);
    EXPECT_FALSE(testMode->IsEnabled()) << "a stored flag is not enough";
    testMode->SetEnabled(false);
    testMode->SetEnabled(true);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false})) << "no change while not permitted";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBBaseTestMode_IsEnabled"), 1) << "the flag is still stored";

    testMode->SetPermitted(true);
    EXPECT_TRUE(testMode->IsEnabled());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, true}));

    EXPECT_EQ(hides, 0);
    testMode->Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(testMode->IsEnabled()) << "hiding the panel keeps test mode on";
}

TEST_F(TBBaseTestModeTest, NamesOfTheStoredEnums) {
    const std::pair<TBBaseTestModeForcedRegion, const char*> regions[] = {
        {TBBaseTestModeForcedRegion::None, "None"}, {TBBaseTestModeForcedRegion::CN, "CN"},
        {TBBaseTestModeForcedRegion::US, "US"},     {TBBaseTestModeForcedRegion::GB, "GB"},
        {TBBaseTestModeForcedRegion::DE, "DE"},
    };
    for (const auto& [region, name] : regions) EXPECT_STREQ(ToString(region), name);
    EXPECT_STREQ(ToString(TBBaseTestModeTierType::Preview), "Preview");
}

}  // namespace
