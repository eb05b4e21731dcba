#include "TBFramework/common/GeneralSoundPlayer.h"

#include <gmock/gmock.h>

#include "SoundTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTest.h"

namespace {

using TB::QL::Common::GeneralSoundPlayer;
using TBCommon::testing::Info;
using TBCommon::testing::MakePlayer;

class GeneralSoundPlayerTest : public engine::testing::EngineTest {
protected:
    GeneralSoundPlayer* MakeFront(const std::vector<std::shared_ptr<TBCommon::SoundInfo>>& sounds, const std::string& name) {
        auto* player = MakePlayer({sounds}, name);
        return player->gameObject()->AddComponent<GeneralSoundPlayer>();
    }
};

TEST_F(GeneralSoundPlayerTest, TriesThePlayersInTurnAndAttachesToTheFirstFrontEnd) {
    EXPECT_EQ(GeneralSoundPlayer::PlaySound("Voice"), -1) << "no front-end registered";
    auto* first = MakeFront({Info("Tap")}, "Hub");
    auto* second = MakeFront({Info("Voice", {2.0f})}, "Lesson");
    const int id = GeneralSoundPlayer::PlaySound("Voice");
    ASSERT_GE(id, 0);
    EXPECT_TRUE(second->SingleSoundPlayer()->IsSoundPlaying(id));
    EXPECT_FALSE(first->SingleSoundPlayer()->IsSoundPlaying("Voice"));
    first->transform()->SetPosition({3.0f, 4.0f, 0.0f});
    Step();
    engine::AudioSource* sounding = nullptr;
    for (auto* s : second->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
        if (s->isPlaying()) sounding = s;
    }
    ASSERT_NE(sounding, nullptr);
    EXPECT_FLOAT_EQ(sounding->transform()->position().x, 3.0f) << "the sound follows the first front-end's object";
    EXPECT_EQ(GeneralSoundPlayer::PlaySound("Nobody"), -1);
    EXPECT_EQ(GeneralSoundPlayer::GetCurrentPlayingSoundArray(), std::vector<std::string>{"Voice"});
    GeneralSoundPlayer::StopSound("Voice");
    Step();
    EXPECT_FALSE(GeneralSoundPlayer::IsPlaying("Voice"));

    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(GeneralSoundPlayer::Registered().size(), 1u);
}

TEST_F(GeneralSoundPlayerTest, NoOverlapKeepsOneNamePlaying) {
    MakeFront({Info("A", {3.0f}), Info("B", {3.0f})}, "Hub");
    EXPECT_EQ(GeneralSoundPlayer::PlaySoundNoOverlap("A"), 0);
    Step();
    EXPECT_EQ(GeneralSoundPlayer::PlaySoundNoOverlap("A"), 0);
    EXPECT_EQ(GeneralSoundPlayer::Registered().front()->SingleSoundPlayer()->liveEventCount(), 1)
        << "the second call does nothing while A plays";
    GeneralSoundPlayer::PlaySoundNoOverlap("B");
    Step();
    EXPECT_FALSE(GeneralSoundPlayer::IsPlaying("A"));
    EXPECT_TRUE(GeneralSoundPlayer::IsPlaying("B"));
}

TEST_F(GeneralSoundPlayerTest, ADurationIsTheLongestClipOfTheFirstSoundOfThatName) {
    MakeFront({Info("Two", {1.2f, 3.4f}), Info("One", {0.5f}), Info("None", {})}, "Hub");
    EXPECT_FLOAT_EQ(GeneralSoundPlayer::GetSoundDuration("Two"), 3.4f);
    EXPECT_FLOAT_EQ(GeneralSoundPlayer::GetSoundDuration("One"), 0.5f);
    EXPECT_FLOAT_EQ(GeneralSoundPlayer::GetSoundDuration("None"), 0.0f);
    EXPECT_FLOAT_EQ(GeneralSoundPlayer::GetSoundDuration("Unknown"), 0.0f);
}

}  // namespace
