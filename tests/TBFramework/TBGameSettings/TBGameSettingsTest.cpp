/*
 * Checks that the sound and music switches reach everything that depends on them: the saved
 * preference, the framework's facade, its change event, the module's getters and the screen that
 * draws them. Each test starts proxy, facade and module through one fixture, changes a switch from
 * a different side (console command, screen button, event bus) and compares these places. Changes
 * are recorded as pairs of name and state, so a missing, doubled or misordered notification fails.
 * Preferences are read with -1 as the fallback, which tells a switch that was never saved from one
 * saved as off.
 */
#include "TBFramework/TBGameSettings/TBGameSettings.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBMyCenter/MyCenterTestContent.h"
#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"
#include "TBFramework/TBGameSettings/TBGameSettingsProxy.h"
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace TB::Base;
using TB::GameSettings::TBCoreGameSettingType;
using TB::GameSettings::TBGameSettings;
using TB::GameSettings::TBGameSettingsProxy;
using ::testing::ElementsAre;
using ::testing::Pair;

// The module and the framework's facade as the app starts them: the facade takes the module's
// proxy, then the module system initialises the module.
class TBGameSettingsTest : public engine::testing::EngineTest {
protected:
    void Start() {
        // The proxy type has to be registered before the facade initialises, because the facade
        // gets its proxy through this registration.
        TBBaseReflectionHelper::Register<ITBGameSettingsProxy, TBGameSettingsProxy>("TBGameSettingsProxy");
        auto& facade = TBGameSettingsProxyManager::Instance();
        facade.Initialize();
        // Added before the module starts, so heard would also catch a change announced during
        // start-up; the exact lists in the tests prove there is none.
        facade.OnSettingChanged.Add(engine::Delegate<void(TBGameSettingsProxySetting, bool)>(
            [this](TBGameSettingsProxySetting setting, bool on) { heard.emplace_back(ToString(setting), on); }));
        module.Initialize();
    }
    // Asks the facade rather than the module, so a check passes only if the state got through to
    // the framework's side.
    static bool Facade(TBGameSettingsProxySetting setting) { return TBGameSettingsProxyManager::Instance().GetSettingState(setting); }
    // One channel at 48000 samples a second: 4800 samples last a tenth of a second.
    static std::shared_ptr<engine::AudioClip> Clip() {
        return engine::AudioClip::Create("Prompt", 1, 48000, std::vector<float>(4800, 0.2f));
    }

    TBGameSettings module;
    std::vector<std::pair<std::string, bool>> heard;
};

TEST_F(TBGameSettingsTest, AFlippedSwitchIsSavedAndTheFrameworksEffectPlayerFollowsIt) {
    Start();
    EXPECT_TRUE(Facade(TBGameSettingsProxySetting::SFX)) << "a fresh install has both switches on";
    EXPECT_TRUE(Facade(TBGameSettingsProxySetting::Music));
    auto* effects = SFXPlayer::TBBaseSFXPlayer::Instance();
    EXPECT_GE(effects->PlaySFX(Clip(), false), 0);

    ASSERT_TRUE(TBConsole::RunCommand("TBGameSettings.Set SFX off"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBGameSettings_SFX", -1), 0);
    EXPECT_THAT(heard, ElementsAre(Pair("SFX", false)));
    EXPECT_FALSE(effects->gameObject()->activeSelf()) << "the effect playing was stopped";
    EXPECT_EQ(effects->PlaySFX(Clip(), false), -1);
    EXPECT_GE(effects->PlaySFX(Clip(), true), 0) << "a prompt that ignores the switch still plays";
    EXPECT_FALSE(module.SFXEnabled());
    EXPECT_TRUE(Facade(TBGameSettingsProxySetting::Music));

    // Sound is not a switch name. The command still counts as run and returns true, but it only
    // logs a warning, and heard keeps its single entry from the SFX change.
    ASSERT_TRUE(TBConsole::RunCommand("TBGameSettings.Set Sound off"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "TBGameSettings.Set needs a switch and a state"));
    EXPECT_EQ(heard.size(), 1u);

    // A second proxy shares no state with the first, so its answers must come from the
    // preferences: 0 was saved for SFX, and nothing for Music, which falls back to on.
    TBGameSettingsProxy nextStart;
    EXPECT_FALSE(nextStart.GetSettingState(TBGameSettingsProxySetting::SFX)) << "the switch survives a restart";
    EXPECT_TRUE(nextStart.GetSettingState(TBGameSettingsProxySetting::Music));
}

// The screen's music switch, as a parent taps it: saved at once, told to the framework, drawn
// off, and drawn off again by the screen of the next start.
TEST_F(TBGameSettingsTest, TheScreensMusicSwitchIsSavedToldAndRemembered) {
    // The prefabs and screen files have to exist before the module launches, since the overlay is
    // made from them.
    TB::Base::TBFrameworkRegistry::RegisterPrefabs();
    my_center_test::WriteScreenFiles(contentPath());
    Start();
    module.Launch();
    module.OpenSettingsPage();
    auto* overlay = module.Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsShowing());
    ASSERT_TRUE(overlay->musicButton->IsToggledOn()) << "a fresh install plays music";

    overlay->musicButton->button->Press();
    EXPECT_FALSE(overlay->musicButton->IsToggledOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBGameSettings_Music", -1), 0);
    EXPECT_FALSE(module.MusicEnabled());
    EXPECT_THAT(heard, ElementsAre(Pair("Music", false)));
    EXPECT_TRUE(log().Contains("GameSettings_BGM_Toggle"));

    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    Step();
    EXPECT_FALSE(overlay->IsShowing()) << "the back key closes the screen";

    // The center unloads: the screen goes with its entry, and the next load makes them again.
    using namespace TB::Base::EventAggregator;
    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Publish();
    // The screen behind the local overlay pointer is gone from here on, so the checks below ask
    // the module for the new one.
    EXPECT_EQ(module.Overlay(), nullptr);
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Publish();
    ASSERT_NE(module.Overlay(), nullptr);
    EXPECT_FALSE(module.Overlay()->musicButton->IsToggledOn());
    EXPECT_TRUE(module.Overlay()->sfxButton->IsToggledOn());
}

// Other code may switch a setting off for a while; switching it on again brings back what the
// user chose, and neither is saved.
class TBGameSettingsBusTest : public TBGameSettingsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TBGameSettingsBusTest, ASwitchForcedFromTheBusReturnsToTheUsersChoice) {
    const bool usersChoice = GetParam();
    // The choice must be stored before Start(), so that the proxy finds it. For true nothing is
    // written, which leaves the default of on.
    if (!usersChoice) engine::PlayerPrefs::SetInt("TBGameSettings_Music", 0);
    Start();
    using namespace TB::Base::EventAggregator;
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Publish(TBGameSettingsProxySetting::Music);
    EXPECT_FALSE(Facade(TBGameSettingsProxySetting::Music));
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Publish(TBGameSettingsProxySetting::Music);
    EXPECT_EQ(Facade(TBGameSettingsProxySetting::Music), usersChoice);
    EXPECT_EQ(module.MusicEnabled(), usersChoice);
    // Both events are announced even if the state does not change: with the user's choice off the
    // list is false, false; with it on it is false, true.
    EXPECT_THAT(heard, ElementsAre(Pair("Music", false), Pair("Music", usersChoice)));
    // With the choice on, the key was never written and reads as -1; with it off, the 0 stored at
    // the top must still be there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TBGameSettings_Music", -1), usersChoice ? -1 : 0) << "nothing saved";
    EXPECT_TRUE(Facade(TBGameSettingsProxySetting::SFX)) << "the other switch stays";
}

// Bool() yields false and true; the lambda names these runs Off and On.
INSTANTIATE_TEST_SUITE_P(UsersMusicChoice, TBGameSettingsBusTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
