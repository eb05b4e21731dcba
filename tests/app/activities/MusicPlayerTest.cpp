/*
 * Checks how the app-wide music player changes tracks and how it obeys the mute switches.
 * PlayMusic takes a track by name and leaves the id of the started sound in currentSoundID. The
 * tests keep that id and ask the underlying sound player whether the sound still plays or fades.
 */
#include "app/activities/MusicPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../TBFramework/common/ShippedSounds.h"
#include "TBFramework/common/MusicName.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using Common::MusicName;

// The app-wide music player over the shipped music list.
class MusicPlayerTest : public engine::testing::EngineTest {
protected:
    // The sounds and the template must be in place before a test first reaches for
    // MusicPlayer::Instance().
    void SetUp() override {
        EngineTest::SetUp();
        sound_test::CopyShippedSounds(contentPath());
        engine::Resources::RegisterPrefab(MusicPlayer::TemplatePath, &MusicPlayer::BuildTemplate);
    }
    static TBCommon::SoundPlayer& Player() { return *MusicPlayer::Instance()->soundPlayer; }
    // The sources of the music player that play a clip now.
    static std::vector<engine::AudioSource*> Playing() {
        // Looks through inactive children too, and keeps a muted source, as muting does not stop
        // it.
        std::vector<engine::AudioSource*> playing;
        for (auto* source : Player().gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
            if (source->isPlaying()) playing.push_back(source);
        return playing;
    }
};

TEST_F(MusicPlayerTest, ATrackGoesOnUntilAnotherIsAskedForAndSurvivesSceneLoads) {
    MusicPlayer::PlayMusic(MusicName::BGM_MainHub);
    // Copied now, because the next track overwrites currentSoundID and the fade check below needs
    // the old id.
    const auto first = MusicPlayer::Instance()->currentSoundID;
    ASSERT_TRUE(first && *first > 0);
    RunFor(0.5f);
    MusicPlayer::PlayMusic(MusicName::BGM_MainHub);
    EXPECT_EQ(MusicPlayer::Instance()->currentSoundID, first) << "a track already playing is not restarted";
    EXPECT_EQ(Player().liveEventCount(), 1);

    engine::SceneManager::Register("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(Player().IsSoundPlaying(MusicName::BGM_MainHub)) << "the player is kept across scene loads";

    MusicPlayer::PlayMusic(MusicName::BGM_Poem);
    EXPECT_TRUE(Player().IsFadingOut(*first)) << "the earlier track fades out";
    // Long enough for the fade to end: by then the old track no longer counts as playing, while
    // the new one does.
    RunFor(1.2f);
    EXPECT_FALSE(Player().IsSoundPlaying(MusicName::BGM_MainHub));
    EXPECT_TRUE(Player().IsSoundPlaying(MusicName::BGM_Poem));

    // Kept before the failing request, which sets currentSoundID to -1. Ids of real sounds are
    // above 0, so the two cannot be confused.
    const int poem = *MusicPlayer::Instance()->currentSoundID;
    MusicPlayer::PlayMusic("QL_BGM_Missing");
    EXPECT_EQ(MusicPlayer::Instance()->currentSoundID, -1) << "a name no list holds plays nothing";
    EXPECT_TRUE(Player().IsFadingOut(poem)) << "and the track before it stops";
}

// The player is in the music group: the child's music switch mutes it, the effects switch does not.
TEST_F(MusicPlayerTest, TheMusicSwitchMutesTheTrackAndTheEffectsSwitchLeavesIt) {
    MusicPlayer::PlayMusic(MusicName::BGM_MainHub);
    Step();
    // An assertion rather than an expectation: front() on an empty list would be undefined, so the
    // test has to stop here if nothing plays.
    ASSERT_EQ(Playing().size(), 1u);
    TBCommon::SoundPlayer::ToggleSoundsMute(true);
    EXPECT_FALSE(Playing().front()->mute());
    // The argument is the wanted state, not a flip: true mutes, false gives the sound back.
    // Playing() is asked again after the switch, so front() also relies on the muted source still
    // running.
    TBCommon::SoundPlayer::ToggleMusicMute(true);
    EXPECT_TRUE(Playing().front()->mute()) << "muted, and still playing";
    TBCommon::SoundPlayer::ToggleMusicMute(false);
    EXPECT_FALSE(Playing().front()->mute());
}

}  // namespace
}  // namespace TB::QL::Core
