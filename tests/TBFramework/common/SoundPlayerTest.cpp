#include "TBFramework/common/SoundPlayer.h"

#include <gmock/gmock.h>

#include "TBFramework/common/SoundList.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class SoundPlayerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Sounds");
        player = go->AddComponent<TBCommon::SoundPlayer>();
        auto* list = engine::GameObject::Create("List", go->transform())->AddComponent<TBCommon::SoundList>();
        auto chime = std::make_shared<TBCommon::SoundInfo>();
        chime->name = "Chime";
        chime->audioClips = {{"chime_a", 1.0f}, {"chime_b", 1.0f}};
        list->sounds.push_back(chime);
        player->Initialize();
    }
    TBCommon::SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, PlaysANamedSoundForItsClipLengthAndAnswersMinusOneForAnUnknownName) {
    EXPECT_EQ(player->Play("Missing"), -1);
    int completed = -1;
    const int id = player->Play("Chime", [&](int eventId) { completed = eventId; });
    EXPECT_GT(id, 0);
    EXPECT_TRUE(player->IsSoundPlaying("Chime"));
    RunFor(0.5f);
    EXPECT_TRUE(player->IsSoundPlaying("Chime"));
    RunFor(0.6f);
    EXPECT_FALSE(player->IsSoundPlaying("Chime"));
    EXPECT_EQ(completed, id);
}

TEST_F(SoundPlayerTest, StopAllEndsEverySoundThroughItsStopCallback) {
    int stopped = 0;
    bool completed = false;
    player->Play("Chime", [&](int) { completed = true; }, [&](int) { ++stopped; });
    player->Play("Chime", {}, [&](int) { ++stopped; });
    player->StopAll();
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(player->IsSoundPlaying("Chime"));
    RunFor(1.5f);
    EXPECT_FALSE(completed);
}

}  // namespace
