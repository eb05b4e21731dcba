/*
 * Runs the parental lock through the framework root, from configuration file and backend section
 * to the panel on screen. Start writes the configuration and brings up TBBase, which creates the
 * lock manager; tests then set a country, publish backend data, and open or close locks through
 * the manager's static calls. The data manager picks the panel variant, the controller shows it,
 * and results come back through callbacks and events. A close reports its outcome at once, but the
 * panel's objects need another frame to go.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"

#include <gmock/gmock.h>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/ITBGameSettingsProxy.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/ParentsLock/TBBaseParentalGuidance.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockChinaHard.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockController.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/SFXPlayer/TBBaseSFXPlayer.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/testmode/TBBaseConsoleCommands.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"

namespace {

using namespace TB::Base;
using EventAggregator::OnParentsLockDataEvent;
using EventAggregator::TBBaseEventAggregator;

// Settings stub that answers true for whatever setting is asked, so the sound settings cannot
// silence the guidance voice in the test that registers it.
class EffectsOn : public ITBGameSettingsProxy {
public:
    engine::Event<TBGameSettingsProxySetting, bool> changed;
    engine::Event<TBGameSettingsProxySetting, bool>& OnSettingChanged() override { return changed; }
    void Dispose() override {}
    bool GetSettingState(TBGameSettingsProxySetting) override { return true; }
};

class TBParentsLockManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TBFrameworkRegistry::RegisterPrefabs();
    }
    // The framework root, which makes and initialises the lock.
    TBBaseRuntimeCoreData& Start(const std::string& base = "") {
        // The base text is pasted inside the inner object, so it must begin with a comma. Passing
        // ,"killParentsLock":true gives
        // {"baseInformationData":{"killPrivacyPolicy":true,"killParentsLock":true}}. The file is
        // written before TBBase is touched so that start-up can read it.
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true)" + base + "}}");
        return TBBase::Instance()->RuntimeCoreData();
    }
    // The country can change between requests, because the variant is worked out anew each time
    // show data is generated.
    static void SetCountry(TBBaseCountryCode code) { TBBase::Instance()->RuntimeCoreData().gameInformationData.countryCode = code; }
    // Sends the section over the event aggregator, the route by which the lock's data manager
    // receives backend data.
    static void Publish(const std::string& section) { TBBaseEventAggregator::GetEvent<OnParentsLockDataEvent>().Publish(section); }
    // Asks for the variant without opening a panel, so many combinations can be checked with no
    // closing in between.
    static std::string TypeFor(const std::string& accessPoint, bool force = false) {
        return TBParentsLockManager::Instance()->DataManager()->GenerateShowData(accessPoint, force).ParentLockType;
    }
    std::vector<TBParentsLockStatus> outcomes;
    // The callback writes into the fixture, so one vector collects the outcomes of several
    // requests in order.
    TBParentsLockManager::StatusCallback Record() {
        return [this](const TBParentsLockStatus& status) { outcomes.push_back(status); };
    }
};

// Country decides first: only CN looks at easy mode, and other countries, Unknown included, get
// the global panel. Within CN the hard panel is the default, and an access point needs an exact
// match with easyModeEnabled set to get the easy one.
TEST_F(TBParentsLockManagerTest, TheVariantFollowsTheCountryAndTheBackendsEasyMode) {
    Start();
    ASSERT_TRUE(TBParentsLockManager::IsInitialized());
    SetCountry(TBBaseCountryCode::CN);
    EXPECT_EQ(TypeFor("Store"), "TBParentsLock_CN_Hard") << "no backend data: no easy mode";
    // Store is listed twice with opposite values so that the result shows which entry wins.
    Publish(R"({"cmsDataVersion":"v7","accessPointConfigs":[{"accessPoint":"Store","easyModeEnabled":true},)"
            R"({"accessPoint":"Store","easyModeEnabled":false},{"accessPoint":"Settings","easyModeEnabled":false}]})");
    EXPECT_EQ(TypeFor("Store"), "TBParentsLock_CN_Easy") << "the first match decides";
    EXPECT_EQ(TypeFor("store"), "TBParentsLock_CN_Hard") << "access points compare exactly";
    EXPECT_EQ(TypeFor("Settings"), "TBParentsLock_CN_Hard");
    EXPECT_EQ(TypeFor(""), "TBParentsLock_CN_Hard");
    SetCountry(TBBaseCountryCode::US);
    EXPECT_EQ(TypeFor("Store"), "TBParentsLock_Global");
    SetCountry(TBBaseCountryCode::Unknown);
    EXPECT_EQ(TypeFor("Store"), "TBParentsLock_Global");
    EXPECT_EQ(TBBase::Instance()->RuntimeCoreData().parentsLockInformationData.cmsDataVersion, "v7");
    // The section above carries no API version, so this value does not come from the published
    // data.
    EXPECT_EQ(TBBase::Instance()->RuntimeCoreData().parentsLockInformationData.apiVersion, "1");
}

// A bad section changes the status but not the access point table. Store was set to easy by the
// first section and must still be easy after a blank one and an unparsable one.
TEST_F(TBParentsLockManagerTest, BlankOrBrokenBackendSectionsKeepTheEarlierData) {
    Start();
    SetCountry(TBBaseCountryCode::CN);
    Publish(R"({"accessPointConfigs":[{"accessPoint":"Store","easyModeEnabled":true}]})");
    Publish("   ");
    EXPECT_TRUE(log().Contains("No data was found from the backend."));
    EXPECT_TRUE(log().Contains("Data Status: Corrupted"));
    EXPECT_EQ(TBParentsLockManager::Instance()->DataManager()->dataStatus(), TBParentsLockDataStatus::Corrupted);
    // The status is already Corrupted from the blank section, so this check shows that a second
    // bad section leaves it that way.
    Publish("{not json");
    EXPECT_EQ(TBParentsLockManager::Instance()->DataManager()->dataStatus(), TBParentsLockDataStatus::Corrupted);
    EXPECT_EQ(TypeFor("Store"), "TBParentsLock_CN_Easy");
    // The root has initialised the manager already, so a second call must only log and return,
    // leaving the data alone.
    TBParentsLockManager::Instance()->Initialize();
    EXPECT_TRUE(log().Contains("Already initialized. Skipping."));
}

// With the switch on, a normal request passes inside the call itself: no panel, no sound, zero
// attempts and the type "IsKilled". A forced request ignores the switch and goes through a real
// panel.
TEST_F(TBParentsLockManagerTest, TheKillSwitchPassesAtOnceUnlessForced) {
    Start(R"(,"killParentsLock":true)");
    bool passed = false;
    // Show takes either a plain bool callback or one with the full status; both forms must honour
    // the switch.
    TBParentsLockManager::Show([&](bool ok) { passed = ok; }, "Settings");
    TBParentsLockManager::Show(Record(), "Settings");
    EXPECT_TRUE(passed);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].ParentLockType(), "IsKilled");
    EXPECT_EQ(outcomes[0].Attempts(), 0);
    EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());
    // No mixer at all counts as zero sounds, since nothing may have created one yet.
    EXPECT_EQ(engine::AudioMixer::Current() ? engine::AudioMixer::Current()->events().size() : 0u, 0u) << "no sound";
    TBParentsLockManager::ForceShow(Record(), "Settings");
    EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible()) << "a forced request shows the panel";
    TBParentsLockManager::ForceClose();
    // The outcome is there before any frame has run, so callers hear of a forced close inside the
    // call.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1].IsPassed());
    EXPECT_EQ(outcomes[1].ParentLockType(), "TBParentsLock_Global");
    // Removal of the objects is finished by a frame, which is why visibility and the clone are
    // checked only after this step.
    Step();
    EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());
    EXPECT_EQ(engine::GameObject::Find("TBParentsLock_Global(Clone)"), nullptr) << "the template went with the panel";
}

// A config is stored by access point name and handed to the panel opened for that name. The empty
// name never carries one, even after a config was added under it, so the custom title stays hidden
// there.
TEST_F(TBParentsLockManagerTest, ShowConfigsReachThePanelOnlyForANamedAccessPoint) {
    Start();
    SetCountry(TBBaseCountryCode::CN);
    // Removing a name that was never added returns false; the last line of the test gets true for
    // one that was.
    EXPECT_FALSE(TBParentsLockManager::RemoveShowConfigByAccessPoint("Unknown"));
    TBParentsLockManager::AddShowConfigByAccessPoint("Store", {true, "Buy the pack"});
    TBParentsLockManager::AddShowConfigByAccessPoint("", {true, "Never"});
    TBParentsLockManager::Show(Record(), "Store");
    auto* panel = dynamic_cast<TBParentsLockChinaHard*>(TBParentsLockManager::Instance()->Controller()->CurrentParentsLock());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->ShowData().ShowConfig);
    EXPECT_EQ(panel->_customTitleText->text(), "Buy the pack");
    EXPECT_TRUE(panel->_customTitleText->gameObject()->activeSelf());
    TBParentsLockManager::ForceClose();
    // Lets the closed panel go before the next request, so the controller's current lock is the
    // new one.
    Step();
    TBParentsLockManager::Show(Record(), "");
    panel = dynamic_cast<TBParentsLockChinaHard*>(TBParentsLockManager::Instance()->Controller()->CurrentParentsLock());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ShowData().ShowConfig);
    EXPECT_FALSE(panel->_customTitleText->gameObject()->activeSelf());
    EXPECT_TRUE(TBParentsLockManager::RemoveShowConfigByAccessPoint("Store"));
}

// Listeners added on the manager hear the controller's events in the order open, scale finished,
// destroy. The destroy event carries whether the lock was passed, and a forced close reports
// false.
TEST_F(TBParentsLockManagerTest, TheControllerRelaysOpenDestroyAndScaleEvents) {
    Start();
    std::vector<std::string> heard;
    TBParentsLockManager::OnParentsLockOpen()->Add([&] { heard.push_back("open"); });
    TBParentsLockManager::OnParentsLockDestroy()->Add([&](bool unlocked) { heard.push_back(unlocked ? "destroy passed" : "destroy"); });
    TBParentsLockManager::SetOnParentsLockPanelScaleFinished([&] { heard.push_back("scaled"); });
    // Closing with no lock up must be silent; a stray destroy event here would also break the
    // order compared at the end.
    TBParentsLockManager::ForceClose();
    EXPECT_TRUE(heard.empty()) << "nothing on screen";
    TBParentsLockManager::Show(Record(), "Settings");
    EXPECT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    // Time enough for the opening scale to end; closing earlier would risk losing the "scaled"
    // event.
    RunFor(0.5f);
    TBParentsLockManager::ForceClose();
    Step();
    EXPECT_THAT(heard, ::testing::ElementsAre("open", "scaled", "destroy"));
}

// The gate's pictures are decoded on the worker pool once the lock starts, not in the frame it
// opens; the pictures taken are the files' own, and a picture the content lacks is left out.
TEST_F(TBParentsLockManagerTest, TheGatesPicturesAreDecodedAheadWhenTheLockStarts) {
    const auto pictures = TBParentsLockTemplates::Pictures(true);
    ASSERT_EQ(pictures.size(), 7u);
    engine::Texture2D picture(3, 2);
    // One odd pixel with partial alpha makes the later comparison notice a change in position,
    // colour or transparency.
    picture.SetPixel(2, 1, {200, 100, 50, 128});
    const auto png = picture.EncodeToPNG();
    // Starts at 1 so that the first picture, the card, has no file. Seven names less one missing
    // leaves the six decodes expected below. The files must exist before Start, which queues the
    // decoding.
    for (std::size_t i = 1; i < pictures.size(); ++i) WriteResource(pictures[i] + ".png", std::string(png.begin(), png.end()));
    Start();
    EXPECT_EQ(engine::TextureCache::decodingAhead(), 6) << "the card is missing";
    // Taking a picture uses up its queued decode, so the count goes from 6 to 5.
    const auto key = engine::TextureCache::Find(pictures[1]);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetPixels32(), picture.GetPixels32());
    EXPECT_EQ(engine::TextureCache::decodingAhead(), 5);
    EXPECT_FALSE(engine::TextureCache::Find(pictures[0]));
}

// Follows the voice across a lock's life: a sound ID of 0 or more means that a prompt is playing,
// and -1 means none.
TEST_F(TBParentsLockManagerTest, TheGuidanceVoiceSpeaksWhileALockIsUpAndTheConsoleOpensIt) {
    // Registered before Start so that the proxy can be found when the framework comes up.
    TBBaseReflectionHelper::Register<ITBGameSettingsProxy, EffectsOn>("EffectsOn");
    // The test has its own content folder, so the shipped clip is copied in for the player to
    // find.
    std::filesystem::create_directories(contentPath() / "Resources" / "ParentalGuidance");
    std::filesystem::copy_file(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/ParentalGuidance/English.mp3",
                               contentPath() / "Resources" / "ParentalGuidance" / "English.mp3");
    Start();
    ASSERT_TRUE(TBConsole::RunCommand("TBParentsLock.Show Settings"));
    ASSERT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    auto* voice = SFXPlayer::TBBaseSFXPlayer::Instance();
    EXPECT_GE(voice->CurrentSoundID(), 0) << "the prompt plays";
    EXPECT_EQ(engine::AudioMixer::Instance().events().back().clip, "English");
    ASSERT_TRUE(TBConsole::RunCommand("TBParentsLock.ForceClose"));
    EXPECT_EQ(voice->CurrentSoundID(), -1) << "and stops when the lock closes";
    // The attempt count starts at 1, so closing without any answer still logs one attempt.
    EXPECT_TRUE(log().Contains("Parental lock at 'Settings' (TBParentsLock_Global): not passed after 1 attempt(s)"));

    // The arithmetic panel keeps quiet when its access point says so.
    SetCountry(TBBaseCountryCode::CN);
    // CN without easy mode opens the arithmetic panel, which takes its question from this table.
    WriteResource("ParentsLockFormulas/Formulas.csv", "7x8");
    TBParentsLockManager::AddShowConfigByAccessPoint("Quiet", {true, ""});
    Step();
    TBParentsLockManager::Show(Record(), "Quiet");
    EXPECT_EQ(voice->CurrentSoundID(), -1);
}

}  // namespace
