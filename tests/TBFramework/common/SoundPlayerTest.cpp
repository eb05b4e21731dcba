/*
 * Plays generated clips through SoundPlayer and checks ids, callbacks, fades, volumes, muting and
 * pooling, then loads sound lists from content records. A sound's info sits in a SoundList on a
 * child object, and the player on the parent finds it by name and answers with an id that later
 * calls use. Lists are filled before the player is created, as it takes them at that moment.
 * Frames are advanced by Step and RunFor, and many checks depend on how much time has passed since
 * Play. Relative volume and the mute toggles are static calls on SoundPlayer and are not tied to
 * one player.
 */
#include "TBFramework/common/SoundPlayer.h"

#include <gmock/gmock.h>

#include <set>

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/MusicName.h"
#include "TBFramework/common/SoundList.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "SoundTestSupport.h"

namespace {

using TBCommon::SoundInfo;
using TBCommon::SoundList;
using TBCommon::SoundPlayer;

using TBCommon::testing::Info;
using TBCommon::testing::MakePlayer;

// Adds to the engine fixture a way to build a player for the music group and a way to find the
// source that is sounding.
class SoundPlayerTest : public engine::testing::EngineTest {
protected:
    // Builds the same layout as MakePlayer, a parent with one list below it, but holds the object
    // inactive while playMusic is set. Were it active, the player would initialise inside
    // AddComponent, before the flag could be changed.
    SoundPlayer* MakeMusicPlayer(const std::vector<std::shared_ptr<SoundInfo>>& sounds) {
        auto* go = engine::GameObject::Create("Music");
        engine::GameObject::Create("List", go->transform())->AddComponent<SoundList>()->sounds = sounds;
        go->SetActive(false);  // not awake yet: the group is chosen before initialisation
        auto* player = go->AddComponent<SoundPlayer>();
        player->playMusic = true;
        go->SetActive(true);
        return player;
    }
    // The player's source that is sounding (one sound at a time in these tests).
    engine::AudioSource* SourceOf(SoundPlayer* player) {
        // The true argument takes in inactive objects as well, so pooled sources are searched
        // whatever their state; isPlaying picks the one in use. Null means that nothing sounds,
        // which the delay test relies on.
        for (auto* source : player->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
            if (source->isPlaying()) return source;
        }
        return nullptr;
    }
};

TEST_F(SoundPlayerTest, IdsStartAtOneUnknownNamesAnswerMinusOneAndTheCounterWrapsWithAnError) {
    auto* player = MakePlayer({{Info("Tap")}});
    // A failed lookup uses up no id: the first sound that does play still gets 1.
    EXPECT_EQ(player->Play("Missing"), -1);
    EXPECT_EQ(player->Play("Tap"), 1);
    EXPECT_EQ(player->Play("Tap"), 2);
    TBCommon::SoundInternal::SoundEventIDGenerator ids;
    // Set just below the top of the range. 2147483646 is the last id handed out; the next step
    // would reach 2147483647, the largest int, so the counter logs an error and goes back to 0.
    ids.curInUseNumber = 2147483645;
    EXPECT_EQ(ids.GetNextID(), 2147483646);
    EXPECT_EQ(ids.GetNextID(), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Current in use id is out of range, force to start at 0!"));
    EXPECT_EQ(ids.GetNextID(), 1);
}

TEST_F(SoundPlayerTest, ASoundEndsWithItsClipCallbacksInUpdateAndOnSoundCompleteInTheSameLateUpdate) {
    auto* player = MakePlayer({{Info("Chime", {0.5f})}});
    std::vector<std::string> order;
    int completedFrame = -1, cleanedFrame = -1;
    // Two stages are recorded: the completion callback given to Play and the player-wide
    // OnSoundComplete. The order vector proves which runs first, and the frame numbers prove that
    // both belong to one frame.
    player->OnSoundComplete.Add([&](int id) {
        order.push_back("clean " + std::to_string(id));
        cleanedFrame = engine::Time::frameCount();
    });
    const int id = player->Play("Chime", [&](int done) {
        order.push_back("complete " + std::to_string(done));
        completedFrame = engine::Time::frameCount();
        EXPECT_TRUE(player->IsSoundPlaying(done)) << "still live until the late clean-up";
    }, [&](int) { order.push_back("stop"); });
    // The clip lasts 0.5 s, so it is still live at 0.4 s and over at 0.6 s.
    RunFor(0.4f);
    EXPECT_TRUE(player->IsSoundPlaying("Chime"));
    RunFor(0.2f);
    EXPECT_FALSE(player->IsSoundPlaying(id));
    // The stop callback is missing from the list: a sound that runs out by itself only completes.
    EXPECT_EQ(order, (std::vector<std::string>{"complete 1", "clean 1"}));
    EXPECT_EQ(completedFrame, cleanedFrame);
    // An id that is no longer live gets fixed answers instead of a failure: -1 for the volume and
    // the normalized time, 0 for the clip length.
    EXPECT_EQ(player->GetVolume(id), -1.0f);
    EXPECT_EQ(player->GetClipLength(id), 0.0f);
    EXPECT_EQ(player->GetNormalizedTime(id), -1.0f);
}

TEST_F(SoundPlayerTest, ANameInTwoListsPlaysFromTheEarlierList) {
    // The two sounds differ only in clip length, so the length tells which list answered.
    auto first = Info("Same", {0.25f});
    auto second = Info("Same", {0.75f});
    auto* player = MakePlayer({{first}, {second}});
    const int id = player->Play("Same");
    EXPECT_FLOAT_EQ(player->GetClipLength(id), 0.25f);
}

TEST_F(SoundPlayerTest, ClipsAreDrawnAtRandomWithoutRepeatUntilAllHaveComeUp) {
    auto info = Info("Star", {0.1f, 0.2f, 0.3f});
    auto* player = MakePlayer({{info}});
    // Three draws from three clips must give three different lengths, round after round. The set
    // is made anew for each round, so a clip may end one round and begin the next.
    for (int round = 0; round < 3; ++round) {
        std::set<float> lengths;
        for (int i = 0; i < 3; ++i) lengths.insert(player->GetClipLength(player->Play("Star")));
        EXPECT_EQ(lengths.size(), 3u) << "round " << round;
    }
    // A sound without clips answers null instead of drawing from an empty list.
    EXPECT_FALSE(Info("Empty", {})->GetAudioClip());
    auto shuffled = Info("Shuffled", {0.1f, 0.2f, 0.3f});
    std::set<std::shared_ptr<engine::AudioClip>> seen;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shuffled->GetCurrentClip(), shuffled->GetCurrentClip()) << "the current clip stays until moved on";
        // Only this call advances the draw; reading the current clip twice just before leaves it
        // where it was.
        seen.insert(shuffled->GetClipAndMoveNext());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SoundPlayerTest, AStartDelayRunsInRealTimeAndTheFadeInOnlyAfterIt) {
    auto info = Info("Late", {5.0f});
    info->delayAtStart = 2.0f;
    info->fading = true;
    info->fadeInTime = 1.0f;
    auto* player = MakePlayer({{info}});
    // At a quarter of normal speed a delay counted in game time would last 2 / 0.25 = 8 s. The
    // source must be silent at 1.9 s and sounding at 2.1 s, which only real time explains.
    engine::Time::SetTimeScale(0.25f);
    const int id = player->Play("Late");
    RunFor(1.9f);
    EXPECT_EQ(SourceOf(player), nullptr) << "nothing plays during the delay, though game time is slowed";
    RunFor(0.2f);
    auto* source = SourceOf(player);
    ASSERT_NE(source, nullptr);
    // About 0.1 s of the 1 s fade can have passed here. A fade counted from Play would already be
    // finished.
    EXPECT_LT(player->GetVolume(id), 0.1f) << "the fade-in begins after the delay";
    EXPECT_TRUE(player->IsFadingIn(id));
    engine::Time::SetTimeScale(1.0f);
    // Longer than the whole fade of 1 s, so the full volume must have been reached.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 1.0f);
}

TEST_F(SoundPlayerTest, StopCallsTheCompletionAtOnceWithoutAFadeAndTheStopCallbackFirstWithOne) {
    auto plain = Info("Plain", {5.0f});
    auto faded = Info("Faded", {5.0f});
    faded->fading = true;
    faded->fadeOutTime = 1.0f;
    auto* player = MakePlayer({{plain, faded}});
    std::vector<std::string> calls;
    // Makes a callback that writes its label and the id it receives into calls. The label is
    // captured by value because the parameter is gone when the callback runs; calls is captured by
    // reference and outlives the sounds.
    auto record = [&](const char* what) { return [&calls, what](int id) { calls.push_back(what + std::to_string(id)); }; };
    const int a = player->Play("Plain", record("complete "), record("stop "));
    // A fade time of -1 leaves the choice to the sound itself: Plain has no fade and completes
    // inside this call, while Faded further down takes its own 1 s.
    player->Stop(a, -1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete 1"});
    player->Stop(a, -1.0f);
    EXPECT_EQ(calls.size(), 1u) << "a stop of an id already completing does nothing";
    Step();

    calls.clear();
    const int b = player->Play("Faded", record("complete "), record("stop "));
    Step();
    player->Stop(b, -1.0f);
    // With a fade, stop comes as the fade begins and complete only when it has ended, so the sound
    // counts as live in between.
    EXPECT_EQ(calls, std::vector<std::string>{"stop 2"});
    EXPECT_TRUE(player->IsFadingOut(b));
    // The fade-out lasts 1 s: at 0.9 s the completion is still due, at 1.1 s it has come.
    RunFor(0.9f);
    EXPECT_EQ(calls.size(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop 2", "complete 2"}));
    EXPECT_FALSE(player->IsSoundPlaying(b));
}

TEST_F(SoundPlayerTest, MuteUnMuteAndSetVolume) {
    auto info = Info("Hum", {5.0f});
    info->customVolume = true;
    info->volume = 0.8f;
    auto* player = MakePlayer({{info}});
    // Set before Play, so the sound starts with it: 0.8 × 0.5 = 0.4. The target volume stays at
    // 0.8, as the relative volume is applied on top and not stored in it.
    SoundPlayer::SetRelativeVolume(0.5f);
    const int id = player->Play("Hum");
    Step();
    player->Mute("Hum", -1.0f);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.0f);
    EXPECT_TRUE(player->IsSoundPlaying(id)) << "a muted sound stays live";
    player->UnMute("Hum", -1.0f);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.4f) << "TargetVolume × relative volume";
    EXPECT_FLOAT_EQ(player->GetTargetVolume(id), 0.8f);
    player->SetVolume(id, 0.2f, false);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.4f) << "without stopFade nothing changes";
    // The new target is scaled in the same way: 0.2 × 0.5 = 0.1.
    player->SetVolume(id, 0.2f, true);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.1f);
    EXPECT_TRUE(player->IsSoundPlaying(id));
    // The volume asked for next is 1, yet the sound does not become audible again: on a muted
    // sound this call works as a stop, and the id is dead one frame later.
    player->Mute(id, -1.0f);
    player->SetVolume(id, 1.0f, true);
    Step();
    EXPECT_FALSE(player->IsSoundPlaying(id)) << "SetVolume with stopFade on a muted sound ends it";

    // Values outside 0 to 1 are cut to the nearest end, so 1.5 is kept as 1 and -1 as 0.
    SoundPlayer::SetRelativeVolume(1.5f);
    EXPECT_EQ(SoundPlayer::RelativeVolume(), 1.0f);
    SoundPlayer::SetRelativeVolume(-1.0f);
    EXPECT_EQ(SoundPlayer::RelativeVolume(), 0.0f);
}

TEST_F(SoundPlayerTest, MusicAndEffectsAreMutedSeparately) {
    // The clips last 5 s, so the sounds are still playing at the end of the test and a count of
    // sources is not disturbed by one that has run out.
    auto* effects = MakePlayer({{Info("Tap", {5.0f})}});
    auto* music = MakeMusicPlayer({Info("BGM", {5.0f})});
    const int tap = effects->Play("Tap");
    const int bgm = music->Play("BGM");
    Step();
    SoundPlayer::ToggleMusicMute(true);
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(effects->mute());
    auto mutedSources = [](SoundPlayer* player) {
        int muted = 0;
        // Counts only sources that are both playing and muted. Idle pooled sources are left out,
        // whatever their mute flag says.
        for (auto* s : player->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) muted += s->isPlaying() && s->mute();
        return muted;
    };
    EXPECT_EQ(mutedSources(music), 1);
    EXPECT_EQ(mutedSources(effects), 0);
    // A second play of the same name gets a source of its own next to the first, hence the count
    // of 2 below.
    music->Play("BGM");
    Step();
    EXPECT_EQ(mutedSources(music), 2) << "later music starts muted";
    EXPECT_TRUE(music->IsSoundPlaying(bgm)) << "muted music plays on";
    SoundPlayer::ToggleSoundsMute(true);
    EXPECT_EQ(mutedSources(effects), 1);
    EXPECT_TRUE(effects->IsSoundPlaying(tap));
    SoundPlayer::ToggleMusicMute(false);
    EXPECT_EQ(mutedSources(music), 0);
}

TEST_F(SoundPlayerTest, SourcesAndEventsArePooledAndPoolsStayAtTheirSizeAtRest) {
    auto* player = MakePlayer({{Info("Pop", {0.05f})}});
    auto* list = player->SoundLists().front();
    const int sourcesAtStart = static_cast<int>(list->gameObject()->GetComponentsInChildren<engine::AudioSource>(true).size());
    EXPECT_EQ(sourcesAtStart, 10) << "the list's pool takes the player's soundEventPoolSize";
    // Four more than the pool of 10 holds. The extra sources are created on demand, making 14
    // while all the sounds are live.
    for (int i = 0; i < 14; ++i) player->Play("Pop");
    EXPECT_EQ(list->gameObject()->GetComponentsInChildren<engine::AudioSource>(true).size(), 14u) << "never runs dry";
    // The clips last 0.05 s, so all 14 sounds are over by now and their sources have been handed
    // back.
    RunFor(0.2f);
    EXPECT_EQ(player->liveEventCount(), 0);
    Step();  // the surplus goes at the end of the frame it was returned in
    EXPECT_EQ(list->gameObject()->GetComponentsInChildren<engine::AudioSource>(true).size(), 10u);
    EXPECT_EQ(list->soundPoolDic().at(list->sounds.front().get())->heldCount(), 10);
    EXPECT_EQ(engine::AudioMixer::Instance().playingSourceCount(), 0);
}

TEST_F(SoundPlayerTest, ASoundWithItsOwnTemplateGetsItsOwnPool) {
    auto own = Info("Own", {0.1f});
    // A template of its own separates this sound from the list's shared sources: its pool has the
    // size 2 given below, and the map holds a different pool for it than for Shared.
    own->audioSource = {"Voice", 0.5f, 1.0f, false, false};
    own->poolSize = 2;
    auto shared = Info("Shared", {0.1f});
    // The null entry and the repeated sound are deliberate. Both are reported while the pools are
    // built, and the player still works for the entries in front of the null.
    auto* player = MakePlayer({{own, shared, nullptr, shared}});
    auto* list = player->SoundLists().front();
    EXPECT_NE(list->soundPoolDic().at(own.get()), list->soundPoolDic().at(shared.get()));
    EXPECT_EQ(list->soundPoolDic().at(own.get())->size(), 2);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "sound list List0 contains null fields!"));
    EXPECT_TRUE(log().Contains("Shared is already in the soundPoolDic of List0"));
    EXPECT_EQ(player->Play("Own"), 1);
    EXPECT_EQ(player->Play("Shared"), 2);
    // The search runs through Own and Shared and meets the null third entry, where it logs an
    // error and gives up. Own and Shared were found because they stand before it.
    EXPECT_EQ(player->Play("Later"), -1) << "a lookup stops at the list's missing entry";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SoundList: there is null reference on sound list List0."));
}

TEST_F(SoundPlayerTest, SoundsAndListsLoadFromContentRecords) {
    // One real clip is copied into the test's content folder so that the record below can resolve
    // it; the second clip it names is left out on purpose.
    const std::string source = std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/Sounds/Clips/QL_SFX_Tap.wav";
    std::filesystem::create_directories(contentPath() / "Resources" / "Sounds" / "Clips");
    std::filesystem::copy_file(source, contentPath() / "Resources" / "Sounds" / "Clips" / "QL_SFX_Tap.wav");
    WriteResource("Sounds/Infos/Tap.json",
                  R"({"audioClips":["Sounds/Clips/QL_SFX_Tap","Sounds/Clips/Missing"],"customVolume":true,"volume":0.6,"interruptOrder":3})");
    WriteResource("Sounds/Lists/UI.json", R"({"poolSize":4,"standardAudioSource":{"name":"UISource"},"sounds":["Sounds/Infos/Tap"]})");
    auto* go = engine::GameObject::Create("Player");
    auto* list = engine::GameObject::Create("UI", go->transform())->AddComponent<SoundList>();
    // The list has to be loaded before the player is added, because the player takes its lists as
    // it is created.
    ASSERT_TRUE(list->LoadFrom("Sounds/Lists/UI"));
    auto* player = go->AddComponent<SoundPlayer>();
    ASSERT_EQ(list->sounds.size(), 1u);
    const auto& tap = *list->sounds.front();
    EXPECT_EQ(tap.name, "Tap");
    EXPECT_EQ(tap.audioClips.size(), 1u) << "the missing clip is logged and left out";
    EXPECT_EQ(tap.interruptOrder, 3) << "carried, read by nothing";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no sound file for the resource 'Sounds/Clips/Missing'"));
    const int id = player->Play("Tap");
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.6f);
    // The pooled source object carries the name from the list record's standardAudioSource.
    EXPECT_EQ(list->gameObject()->GetComponentsInChildren<engine::AudioSource>(true).front()->gameObject()->name(), "UISource");
    EXPECT_FALSE(list->LoadFrom("Sounds/Lists/Missing"));
}

}  // namespace

namespace {

// Runs the shipped sound records through the same loading code. The tests copy the whole sound
// folder into the test's content folder first, since resources are looked up there.
class ShippedSoundListsTest : public engine::testing::EngineTest {};

TEST_F(ShippedSoundListsTest, EveryShippedListLoadsSoundsWithClips) {
    // The shipped content, not the test's own folder.
    const auto shipped = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    std::filesystem::copy(shipped / "Sounds", contentPath() / "Resources" / "Sounds", std::filesystem::copy_options::recursive);
    for (const char* path : {"Sounds/Lists/UISounds", "Sounds/Lists/Music"}) {
        auto* list = engine::GameObject::Create(path)->AddComponent<TBCommon::SoundList>();
        ASSERT_TRUE(list->LoadFrom(path)) << path;
        EXPECT_FALSE(list->sounds.empty()) << path;
        // A clip that cannot be found is left out of the sound, so this catches a sound with none
        // left. A sound that lost only some of its clips shows up in the error count below.
        for (const auto& info : list->sounds) EXPECT_FALSE(info->audioClips.empty()) << info->name;
    }
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0) << log().Dump();
}

// Every background-music track the app names is in the shipped music list.
TEST_F(ShippedSoundListsTest, TheNamedMusicTracksPlayFromTheShippedMusicList) {
    const auto shipped = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    std::filesystem::copy(shipped / "Sounds", contentPath() / "Resources" / "Sounds", std::filesystem::copy_options::recursive);
    auto* go = engine::GameObject::Create("Music");
    ASSERT_TRUE(engine::GameObject::Create("List", go->transform())->AddComponent<TBCommon::SoundList>()->LoadFrom("Sounds/Lists/Music"));
    auto* player = go->AddComponent<TBCommon::SoundPlayer>();
    using TB::QL::Common::MusicName;
    // Play answers -1 for a name it cannot find, so any other id proves that the track is in the
    // list.
    for (const char* track : {MusicName::BGM_MainHub, MusicName::BGM_Poem}) EXPECT_NE(player->Play(track), -1) << track;
    EXPECT_EQ(player->Play(MusicName::BGM_None), -1) << "no music";
}

}  // namespace
