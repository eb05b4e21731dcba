/*
 * Checks when a voice played through the sound hub is spoken by a figure's mouth instead, along
 * with the on-screen test for animals and the teaching board flag. A voice goes to the mouth when
 * its name matches the speaker's pattern and the speaker is in view; otherwise the hub plays it.
 * Tests first build hub, sound player and speaker with MakeSpeaker, then play a sound through the
 * static hub call, and after a frame look at both the mouth and the hub's sources.
 */
#include "app/lesson/LipSyncTrigger.h"

#include <gtest/gtest.h>

#include "../../TBFramework/common/SoundTestSupport.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/AnimalsInScreenChecker.h"
#include "app/lesson/LessonAnimal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using TBCommon::testing::Info;
using TBCommon::testing::MakePlayer;

// A 1280 x 800 screen and an orthographic camera of size 5 at the origin: it sees 8 units to
// each side and 5 up and down.
class LipSyncTriggerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1280, 800);
        auto* eye = engine::GameObject::Create("Eye");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
    }
    // A lesson's sound hub with the given voices, and a speaker whose voices match `pattern`.
    LipSyncTrigger* MakeSpeaker(const std::string& pattern, engine::Vector3 at = {}) {
        // Each call makes a new hub, player and speaker and overwrites the player and sync
        // members, so after a second call they no longer point to the first speaker's objects.
        player = MakePlayer({{Info("Tobrik_Hello"), Info("Nubo_Hello")}});
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<Core::ActivitySoundManager>();
        hub->soundPlayer = player;
        hub->Initialize();
        auto* speaker = engine::GameObject::Create("Tobrik");
        speaker->transform()->SetPosition(at);
        sync = speaker->AddComponent<engine::LipSync>();
        auto* trigger = speaker->AddComponent<LipSyncTrigger>();
        trigger->audioStringPattern = pattern;
        trigger->lipSync = sync;
        return trigger;
    }
    // A source playing at zero volume does not count as heard. A false result therefore still
    // allows a muted copy, which is why the first test also looks at the sources directly.
    bool HubSoundHeard(const std::string& name) {
        for (auto* source : player->GetComponentsInChildren<engine::AudioSource>(true))
            if (source->isPlaying() && source->clip() && source->clip()->name().starts_with(name) && source->volume() > 0.0f)
                return true;
        return false;
    }
    engine::Camera* camera = nullptr;
    TBCommon::SoundPlayer* player = nullptr;
    engine::LipSync* sync = nullptr;
};

TEST_F(LipSyncTriggerTest, AMatchingVoiceOnScreenGoesThroughTheMouthAndOthersPlayAsTheyAre) {
    MakeSpeaker("^Tobrik_");
    Core::ActivitySoundManager::PlaySound("Nubo_Hello");
    Step();
    EXPECT_FALSE(sync->isPlaying()) << "another figure's voice";
    EXPECT_TRUE(HubSoundHeard("Nubo_Hello"));

    Core::ActivitySoundManager::PlaySound("Tobrik_Hello");
    Step();
    EXPECT_TRUE(sync->isPlaying());
    EXPECT_FALSE(HubSoundHeard("Tobrik_Hello")) << "heard through the mouth";
    for (auto* source : player->GetComponentsInChildren<engine::AudioSource>(true))
        EXPECT_FALSE(source->isPlaying() && source->clip() && source->clip()->name().starts_with("Tobrik_Hello"))
            << "mended: the hub plays no muted copy beside the mouth, so the voice plays once";
    EXPECT_GT(sync->openness(), 0.0f);
    EXPECT_TRUE(log().Contains("LipSyncTrigger: Tobrik says Tobrik_Hello with its mouth"));
}

TEST_F(LipSyncTriggerTest, OffScreenOrWithABrokenPatternTheVoicePlaysInTheHub) {
    MakeSpeaker("^Tobrik_", {30.0f, 0.0f, 0.0f});
    Core::ActivitySoundManager::PlaySound("Tobrik_Hello");
    Step();
    EXPECT_FALSE(sync->isPlaying());
    EXPECT_TRUE(HubSoundHeard("Tobrik_Hello"));

    // This speaker stands at the origin, in view, so it is the unclosed bracket in the pattern
    // that leaves the voice with the hub. Playing the sound twice shows that the error is logged
    // once and not per sound.
    auto* broken = MakeSpeaker("(Tobrik");
    Core::ActivitySoundManager::PlaySound("Tobrik_Hello");
    Core::ActivitySoundManager::PlaySound("Tobrik_Hello");
    Step();
    EXPECT_FALSE(broken->lipSync->isPlaying());
    EXPECT_EQ(log().Count(engine::LogType::Error, "is not a regular expression"), 1) << "said once";
}

TEST_F(LipSyncTriggerTest, AnAnimalIsSeenWhenItsBoxOverlapsTheViewOfACameraOfItsLayer) {
    const AnimalsInScreenChecker checker;
    struct Case {
        float x, y;
        bool seen;
    };
    // Half width 8 + 2.2; the animal stands on its point, 6.4 tall: seen from y -11.4 to 5.
    for (const Case c : {Case{0, 0, true}, Case{10.1f, 0, true}, Case{-10.3f, 0, false}, Case{0, 4.9f, true},
                         Case{0, 5.1f, false}, Case{0, -11.3f, true}, Case{0, -11.5f, false}}) {
        // Sideways, 10.1 is within the limit of 10.2 and -10.3 is beyond it. Feet at -11.3 put the
        // head at -4.9, just above the view's bottom edge of -5, while feet at -11.5 put it at
        // -5.1, out of view.
        EXPECT_EQ(checker.IsInScreen({c.x, c.y, 0}, 0), c.seen) << c.x << ", " << c.y;
    }
    // Clears bit 5 and leaves the other layers drawn, so the same point is seen for layer 0 but
    // not for layer 5.
    camera->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(checker.IsInScreen({0, 0, 0}, 5)) << "the camera does not draw that layer";
    EXPECT_TRUE(checker.IsInScreen({0, 0, 0}, 0));
}

TEST_F(LipSyncTriggerTest, OnlyTheCrawlingNuboKeepsItsMouthStillUnderTheTeachingBoard) {
    for (const auto type : {LessonAnimalType::NuboCrawl, LessonAnimalType::Nubo, LessonAnimalType::Tobrik}) {
        auto* root = engine::GameObject::Create("Animal");
        auto* animal = root->AddComponent<LessonAnimal>();
        animal->type = type;
        auto* trigger = engine::GameObject::Create("Voice", root->transform())->AddComponent<LipSyncTrigger>();
        // The flag starts as the opposite of the expected value, so the check passes only if
        // Initialize writes it in both directions. The trigger sits on a child, so the animal has
        // to look below its own object.
        trigger->SetIsDisableByTeachingBoard(type != LessonAnimalType::NuboCrawl);
        animal->Initialize();
        EXPECT_EQ(trigger->isDisableByTeachingBoard(), type == LessonAnimalType::NuboCrawl) << ToString(type);
    }
}

}  // namespace
}  // namespace TB::QL::Lesson
