/*
 * Checks when the lesson intro does each thing, and what cut scenes report or leave behind, on
 * simulated engine time. The intro tests build a scene by hand, start it and let RunFor advance
 * the clock while one shared list collects the animation requests with their times. The cut scene
 * tests put a timeline of fixed length under a scene, start, pause or skip it, and count the
 * finish callbacks. The end-state test starts nothing and reads the result from the clips alone.
 */
#include "app/lesson/LessonIntro.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/TapChecker.h"
#include "app/activities/QLMonoPlayableClip.h"
#include "app/activities/QLMonoPlayableTrack.h"
#include "app/lesson/CutScene.h"
#include "app/lesson/IntroLoader.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/TaskGuideCutScene.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/timeline/TimelineAsset.h"

namespace TB::QL::Lesson {
namespace {

// A mascot holder that only notes what it was asked to play, and when.
class NotingHolder : public LessonAnimalHolder {
public:
    // Points at the fixture's vector, so both holders write into one list in call order; while it
    // is null, requests are dropped.
    std::vector<std::pair<float, std::string>>* notes = nullptr;
    void PlayAnimalAnimation(const std::string& animation) override {
        if (notes) notes->emplace_back(engine::Time::time(), animation);
    }
};

class LessonFrameTest : public engine::testing::EngineTest {
protected:
    // A voice record "Sounds/Infos/<name>" whose one clip lasts `seconds`.
    void WriteVoice(const std::string& name, float seconds) {
        // The clip is silence, since only its length matters: 0.6 s at 8000 Hz makes 4800 zero
        // samples.
        engine::WavFile::Sound sound;
        sound.frequency = 8000;
        sound.samples.assign(static_cast<std::size_t>(seconds * 8000), 0.0f);
        WriteResource("Sounds/Clips/" + name + ".wav", engine::WavFile::Encode(sound));
        WriteResource("Sounds/Infos/" + name + ".json", R"({"audioClips": ["Sounds/Clips/)" + name + R"("]})");
    }

    // Items go under the visual, the two holders beside it under the root. Voices are set by the
    // caller afterwards, before Start.
    LessonIntro* MakeIntro(int popupCount) {
        auto* root = engine::GameObject::Create("Intro");
        intro = root->AddComponent<LessonIntro>();
        intro->visual = engine::GameObject::Create("Visual", root->transform());
        for (int i = 0; i < popupCount; ++i) {
            auto* item = engine::GameObject::Create("Item" + std::to_string(i), intro->visual->transform());
            intro->popups.emplace_back(item->AddComponent<Core::PopupBehaviour>());
        }
        for (const char* name : {"Tobrik", "Nubo"}) {
            auto* holder = engine::GameObject::Create(name, root->transform())->AddComponent<NotingHolder>();
            holder->notes = &notes;
            (std::string(name) == "Tobrik" ? intro->tobrik : intro->nubo) = holder;
        }
        return intro;
    }

    // The times the Tobrik holder was asked for each animation (both holders are asked alike).
    std::vector<std::pair<float, std::string>> TobrikNotes() const {
        // The even entries are Tobrik's as long as Tobrik is asked first and both holders get each
        // request. Three animations make six notes, of which 0, 2 and 4 are kept.
        std::vector<std::pair<float, std::string>> half;
        for (std::size_t i = 0; i < notes.size(); i += 2) half.push_back(notes[i]);
        return half;
    }

    // Initialising comes first because it lays the items flat for the start to pop up. The finish
    // callback stores the clock, so a test can measure the whole run.
    void Start() {
        intro->InitializeActivity();
        intro->StartActivity([this](Core::IActivity*) { finishedAt = engine::Time::time(); });
    }

    LessonIntro* intro = nullptr;
    std::vector<std::pair<float, std::string>> notes;
    // Stays at -1 until the finish callback runs, so an intro that never closes fails the time
    // check.
    float finishedAt = -1.0f;
};

TEST_F(LessonFrameTest, TheIntroPopsItsItemsInTurnThenGreetsDancesSpeaksAndCloses) {
    WriteVoice("IntroHello", 0.6f);
    MakeIntro(3)->voices = {"Sounds/Infos/IntroHello"};
    Start();
    const float start = engine::Time::time();
    const auto flat = [this](int k) { return intro->popups[static_cast<std::size_t>(k)]->transform()->localScale().y == 0.0f; };
    EXPECT_TRUE(flat(0) && flat(1) && flat(2)) << "initialised flat";
    // Items pop at 0.5, 0.8 and 1.1 s; the checks fall at 0.52, 0.82 and 1.12 s, just after each
    // pop and well before the next.
    RunFor(0.52f);
    EXPECT_FALSE(flat(0));
    EXPECT_TRUE(flat(1));
    RunFor(0.3f);
    EXPECT_FALSE(flat(1));
    EXPECT_TRUE(flat(2));
    RunFor(0.3f);
    EXPECT_FALSE(flat(2));
    // Runs on to 5.12 s, past the expected close at 3.5 s: wave at 1.4, dance 1 s later at 2.4,
    // idle after the 0.6 s voice at 3.0, then half a second to the finish.
    RunFor(4.0f);
    const auto seen = TobrikNotes();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, "Wave");
    EXPECT_NEAR(seen[0].first - start, 1.4f, 0.03f) << "after 0.5 + 0.3 x 3";
    EXPECT_EQ(seen[1].second, "Dance");
    EXPECT_NEAR(seen[1].first - start, 2.4f, 0.03f);
    EXPECT_EQ(seen[2].second, "Idle");
    EXPECT_NEAR(seen[2].first - start, 3.0f, 0.05f) << "after the voice's 0.6 s";
    EXPECT_TRUE(log().Contains("IntroHello")) << "the voice-over played";
    EXPECT_NEAR(finishedAt - start, 3.5f, 0.05f) << "0.5 s after the cover";
    EXPECT_FALSE(intro->visual->activeSelf());
    EXPECT_FALSE(intro->tobrik->gameObject()->activeSelf());
}

TEST_F(LessonFrameTest, AnIntroWithoutItemsOrVoicesGreetsAtOnceAndClosesAfterTheDance) {
    MakeIntro(0);
    Start();
    const float start = engine::Time::time();
    // With nothing to pop and nothing to say, the wave comes at 0.5 s, dance and idle both at 1.5
    // s and the finish at 2.0 s.
    RunFor(3.0f);
    const auto seen = TobrikNotes();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].first - start, 0.5f, 0.03f);
    EXPECT_EQ(seen[2].second, "Idle");
    EXPECT_NEAR(seen[2].first - seen[0].first, 1.0f, 0.03f) << "from the dance straight to idle";
    EXPECT_NEAR(finishedAt - start, 2.0f, 0.05f);
}

TEST_F(LessonFrameTest, SetupIntroTakesTheItemsIntoThePictureAndShowsOnlyTheChosenBackground) {
    MakeIntro(0);
    for (int k = 0; k < 5; ++k) intro->backgroundList.emplace_back(engine::GameObject::Create("Background" + std::to_string(k)));
    auto* item = engine::GameObject::Create("Sun");
    // The z of 3 is there to be dropped: the item keeps its x and y but ends at z 0 in the
    // picture.
    item->transform()->SetPosition({1, 2, 3});
    intro->SetupIntro({item->AddComponent<Core::PopupBehaviour>()}, LessonIntro::EnumIntroBackgroundType::Beach);
    ASSERT_EQ(intro->popups.size(), 1u);
    EXPECT_EQ(item->transform()->parent(), intro->visual->transform());
    EXPECT_EQ(item->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(intro->backgroundList[static_cast<std::size_t>(k)]->activeSelf(), k == 1) << k;
}

class CutSceneTest : public engine::testing::EngineTest {
protected:
    // The director sits on a child object and gets its timeline before InitializeActivity, so both
    // are in place when the scene initialises.
    template <class T>
    T* MakeCutScene(double seconds) {
        auto* root = engine::GameObject::Create("CutScene");
        auto* holder = engine::GameObject::Create("Timeline", root->transform());
        auto* director = holder->AddComponent<engine::timeline::PlayableDirector>();
        auto timeline = std::make_shared<engine::timeline::TimelineAsset>();
        timeline->SetFixedDuration(seconds);
        director->SetPlayableAsset(timeline);
        T* scene = root->AddComponent<T>();
        scene->InitializeActivity();
        return scene;
    }
    int finishes = 0;
};

TEST_F(CutSceneTest, ACutScenePlaysItsTimelineToTheEndAndPausesWhileDisabled) {
    auto* scene = MakeCutScene<CutScene>(2.0);
    RunFor(0.5f);
    EXPECT_FALSE(scene->Director()->graphValid()) << "it does not play by itself";
    scene->StartActivity([this](Core::IActivity*) { ++finishes; });
    EXPECT_TRUE(scene->IsPlaying());
    RunFor(1.0f);
    scene->ToggleEnable(false);
    RunFor(3.0f);
    EXPECT_EQ(finishes, 0) << "paused half way";
    scene->ToggleEnable(true);
    // Playback stands at 1.0 s through the pause, so 0.9 s more reaches 1.9 of 2.0 s and the next
    // 0.2 s crosses the end.
    RunFor(0.9f);
    EXPECT_EQ(finishes, 0);
    RunFor(0.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(scene->IsPlaying()) << "the flag is never cleared";
}

TEST_F(CutSceneTest, ATaskGuideTappedOnItsSkipButtonFinishesOnceAtOnce) {
    auto* scene = MakeCutScene<TaskGuideCutScene>(2.0);
    auto* button = engine::GameObject::Create("Skip");
    button->AddComponent<engine::BoxCollider2D>();
    auto* checker = button->AddComponent<Core::TapChecker>();
    int otherTaps = 0;
    // Added before the scene starts, to show that taking over the skip button drops earlier
    // listeners.
    checker->OnTap.Add([&otherTaps](const Core::TapInfo&) { ++otherTaps; });
    scene->skipButton = checker;
    scene->StartActivity([this](Core::IActivity*) { ++finishes; });
    RunFor(0.5f);
    checker->OnTouch();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(otherTaps, 0) << "the button's other handlers were replaced";
    // Neither disabling the scene nor 3 s more, longer than the whole timeline, may bring a second
    // finish.
    scene->ToggleEnable(false);
    RunFor(3.0f);
    EXPECT_EQ(finishes, 1) << "no second finish";
}

// Of each kind of lesson event the latest clip counts; animation clips count only for jumps in
// and out; kinds without a clip stay unset.
TEST_F(CutSceneTest, TheEndStateIsWhatTheLatestClipOfEachKindLeaves) {
    auto* scene = MakeCutScene<CutScene>(10.0);
    auto timeline = std::make_shared<engine::timeline::TimelineAsset>();
    auto* track = timeline->CreateTrack<Core::QLMonoPlayableTrack>();
    // All clips are equally long, so their start times alone order them: the board is shown at 2.0
    // and hidden at 5.0, and so ends hidden.
    const auto clip = [track](Core::QLTimelineEvent type, const std::string& param, double start) {
        auto asset = std::make_shared<Core::QLMonoPlayableClip>();
        asset->clipTemplate.Type = type;
        asset->clipTemplate.EventParam = param;
        track->CreateClip(asset, start, 0.5);
    };
    using Event = Core::QLTimelineEvent;
    clip(Event::MoveTeachingBoard, "Show", 2.0);
    clip(Event::MoveTeachingBoard, "hide", 5.0);
    clip(Event::PlayTobrikAnimation, "JumpIn", 1.0);
    // Later than the jump at 1.0, yet it must not displace it, so Tobrik still counts as shown.
    clip(Event::PlayTobrikAnimation, "Wave", 9.0);
    clip(Event::MoveCamera, "1.5,-2", 3.0);
    clip(Event::ShowDarkMash, "show", 4.0);
    clip(Event::ShowDarkMash, "hide", 4.0);
    scene->Director()->SetPlayableAsset(timeline);
    const SectorLastCommonState state = scene->GetLastCommonState();
    EXPECT_EQ(state.TeachingBoardShown, false);
    EXPECT_EQ(state.TeachingTobrikShown, true) << "a wave is no jump";
    EXPECT_EQ(state.CameraPosition, (engine::Vector3{1.5f, -2.0f, 0.0f}));
    EXPECT_EQ(state.DarkMaskShown, true) << "of two at the same start the first met wins";
    EXPECT_FALSE(state.TeachingNuboShown.has_value());

    scene->Director()->SetPlayableAsset(std::make_shared<engine::timeline::TimelineAsset>());
    EXPECT_FALSE(scene->GetLastCommonState().HasFilled()) << "no track of the lesson's events";
}

}  // namespace
}  // namespace TB::QL::Lesson
