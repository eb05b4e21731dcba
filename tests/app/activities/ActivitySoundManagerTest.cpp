/*
 * Drives the activity sound hub through its static entry points and checks which player answers a
 * name. Tests create hubs, hand them a player and call Initialize; the first hub becomes the one
 * Instance returns, and a later hub adds its player's sounds to that hub's dictionary. The fixture
 * collects the names the sound event raises, so a test can tell playback, the event and a silent
 * refusal apart.
 */
#include "app/activities/ActivitySoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../TBFramework/common/SoundTestSupport.h"
#include "app/activities/ActivitySoundCollecter.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using TBCommon::testing::Info;
using TBCommon::testing::MakePlayer;

// A sector: a hub with a player of its own, and the sounds played through it recorded.
class ActivitySoundManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The event is static and can be subscribed to before a hub exists. The refusal test
        // relies on this: its first PlaySound runs without a hub, and `raised` would still catch
        // an event.
        ActivitySoundManager::OnSoundPlay().Add([this](const std::string& name) { raised.push_back(name); });
    }
    ActivitySoundManager* MakeHub(TBCommon::SoundPlayer* player, const std::string& name = "Hub") {
        auto* hub = engine::GameObject::Create(name)->AddComponent<ActivitySoundManager>();
        // Initialize is left to the caller, so a test can first add what the hub has to find, such
        // as a collector below it.
        hub->soundPlayer = player;
        return hub;
    }
    std::vector<std::string> raised;
};

TEST_F(ActivitySoundManagerTest, TheFirstHubIndexesItsPlayersAndTheLaterEntryOfANameWins) {
    // Two separate infos share one name, so comparing pointers shows whose entry the dictionary
    // holds.
    auto early = Info("QL_VO_Same");
    auto late = Info("QL_VO_Same");
    auto* own = MakePlayer({{Info("QL_VO_Own"), early}}, "Own");
    auto* hub = MakeHub(own);
    hub->Initialize();
    ASSERT_EQ(ActivitySoundManager::Instance(), hub);

    auto* lent = MakePlayer({{late}}, "Lent");
    auto* second = MakeHub(lent, "Second");
    second->Initialize();
    EXPECT_EQ(ActivitySoundManager::Instance(), hub) << "a later hub only lends its player";
    EXPECT_EQ(hub->SoundsDictionary().at("QL_VO_Same"), late) << "the later player's entry replaces the earlier";
    EXPECT_TRUE(hub->SoundsDictionary().contains("QL_VO_Own"));

    // The dictionary entry is now the second player's, yet the first player plays. The dictionary
    // settles whether a name is known, the order of the players who plays it.
    ActivitySoundManager::PlaySound("QL_VO_Same");
    EXPECT_TRUE(own->IsSoundPlaying("QL_VO_Same")) << "playback is decided by the players in order";
    EXPECT_FALSE(lent->IsSoundPlaying("QL_VO_Same"));

    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(hub->SoundsDictionary().at("QL_VO_Same"), early) << "a hub going away takes its player out";
}

TEST_F(ActivitySoundManagerTest, RefusalsAndTheCanPlaySwitch) {
    ActivitySoundManager::PlaySound("QL_VO_Any");
    EXPECT_TRUE(raised.empty()) << "nothing without a hub";

    auto* player = MakePlayer({{Info("QL_VO_A")}});
    MakeHub(player)->Initialize();
    ActivitySoundManager::PlaySound("QL_VO_Missing");
    EXPECT_TRUE(raised.empty()) << "a name the dictionary lacks is refused silently";

    ActivitySoundManager::ToggleCanPlay(false);
    ActivitySoundManager::PlaySound("QL_VO_A");
    EXPECT_FALSE(player->IsSoundPlaying("QL_VO_A"));
    EXPECT_TRUE(raised.empty()) << "closed: nothing plays and nothing is raised";

    ActivitySoundManager::ToggleCanPlay(true);
    // Unlike destroying a hub, deactivating the player's object leaves its names in the
    // dictionary, so the request still passes the name check.
    player->gameObject()->SetActive(false);
    ActivitySoundManager::PlaySound("QL_VO_A");
    EXPECT_EQ(raised, std::vector<std::string>{"QL_VO_A"}) << "an inactive player is skipped, the event still comes";
    EXPECT_TRUE(ActivitySoundManager::Instance()->SoundsDictionary().contains("QL_VO_A"));

    player->gameObject()->SetActive(true);
    ActivitySoundManager::PlaySound("QL_VO_A");
    EXPECT_TRUE(player->IsSoundPlaying("QL_VO_A"));
    std::shared_ptr<engine::AudioClip> clip;
    EXPECT_TRUE(ActivitySoundManager::GetAudioClip("QL_VO_A", clip));
    EXPECT_NE(clip, nullptr);
    ActivitySoundManager::StopAll();
    Step();
    EXPECT_FALSE(player->IsSoundPlaying("QL_VO_A"));
}

// Sounds placed anywhere in the sector join the first player's first list at initialisation.
TEST_F(ActivitySoundManagerTest, CollectorsLendTheirListsToTheFirstPlayer) {
    auto* player = MakePlayer({{Info("QL_VO_Own")}});
    auto* hub = MakeHub(player);
    auto* collector = engine::GameObject::Create("Props", hub->transform());
    // The collector sits on an inactive child, so the hub's search has to cover inactive objects
    // too.
    collector->SetActive(false);
    collector->AddComponent<TBCommon::SoundList>()->sounds = {Info("QL_VO_Prop")};
    collector->AddComponent<ActivitySoundCollecter>();
    hub->Initialize();

    const auto& merged = player->GetSoundList().front()->sounds;
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->name, "QL_VO_Prop") << "the collectors' sounds go first";
    EXPECT_GE(player->Play("QL_VO_Prop"), 0) << "and play through that player at once";
}

}  // namespace
}  // namespace TB::QL::Core
