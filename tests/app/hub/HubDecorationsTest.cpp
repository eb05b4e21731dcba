/*
 * Checks the hub's decorations at two levels. Some tests put a single component on a bare game
 * object and control its clip, position or way points themselves. The landscape tests build the
 * real scene from a copy of the content's art, remove the controller and watch the bird, crab,
 * clouds and train by their paths under the canvas. Most checks sample a motion at chosen moments
 * with RunFor, so their waits are tied to the lengths of the clips and flights.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/activities/SVGAnimator.h"
#include "app/core/QLLogger.h"
#include "app/activities/TapChecker.h"
#include "app/hub/AudioLibrary.h"
#include "app/hub/BirdClickFly.h"
#include "app/hub/EasterEggCrab.h"
#include "app/hub/MainHubLandscape.h"
#include "app/hub/MainHubScene.h"
#include "app/hub/MainModule.h"
#include "app/hub/MainhubUIButton.h"
#include "app/hub/Train.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

namespace TB::QL::MainHub {
namespace {

// Adds nothing to the engine fixture: each test creates the objects it needs.
class HubDecorationsTest : public engine::testing::EngineTest {};

// A bird with a 2 s flight: a tap during the flight changes nothing, one after it flies again.
TEST_F(HubDecorationsTest, ABirdIgnoresTapsWhileItFlies) {
    auto* bird = engine::GameObject::Create("Bird");
    auto* animation = bird->AddComponent<engine::Animation>();
    // The sampler does nothing, since the test reads the clip's clock and not a pose.
    animation->AddClip(std::make_shared<engine::AnimationClip>("Fly", 2.0f, engine::AnimationClip::Sampler([](engine::GameObject&, float) {})),
                       "Fly");
    // Without this the flight could start by itself, and the first tap would prove nothing.
    animation->SetPlayAutomatically(false);
    auto* fly = bird->AddComponent<BirdClickFly>();
    RunFor(0.1f);
    fly->onTap(Core::TapInfo{});
    RunFor(0.5f);
    ASSERT_TRUE(animation->isPlaying());
    // About 0.5 s into the flight. After the second tap and 0.1 s more the time should be near
    // 0.6, whereas a restart would put it near 0.1 and fail the comparison.
    const float into = animation->GetState("Fly")->time();
    fly->onTap(Core::TapInfo{});
    RunFor(0.1f);
    EXPECT_GT(animation->GetState("Fly")->time(), into) << "the flight was not restarted";
    // Together with the earlier waits this makes about 2.6 s, past the end of the 2 s clip.
    RunFor(2.0f);
    EXPECT_FALSE(animation->isPlaying());
    fly->onTap(Core::TapInfo{});
    RunFor(0.1f);
    EXPECT_TRUE(animation->isPlaying()) << "landed: a tap flies again";
}

TEST_F(HubDecorationsTest, ACrabWithoutWayPointsOnlyPanicsInPlace) {
    auto* crab = engine::GameObject::Create("Crab");
    crab->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    auto* egg = crab->AddComponent<EasterEggCrab>();
    RunFor(0.1f);
    egg->Play();
    // Short enough to catch the crab in the air. Two seconds later it must be back exactly where
    // it stood.
    RunFor(0.25f);
    EXPECT_GT(crab->transform()->position().y, 1.0f) << "it jumps";
    RunFor(2.0f);
    EXPECT_NEAR(crab->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(crab->transform()->position().y, 1.0f, 1e-4f);

    auto* point = engine::GameObject::Create("Rock");
    point->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    // The list is filled after the first Play, so the second Play has to read it afresh.
    egg->WayPointList.push_back({point->transform(), EasterEggCrab::MoveType::Run, 1.0f});
    egg->Play();
    RunFor(2.5f);
    EXPECT_NEAR(crab->transform()->position().x, 5.0f, 1e-3f) << "then it runs to its way point";
}

// The hub as the app builds it, with the content's decoration art; its controller is taken away,
// so what runs is the landscape alone.
class HubLandscapeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Test mode on: the app's own lines reach the log.
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // The art is copied before the scene is built, so that the animators find their clips when
        // they come up.
        const std::filesystem::path art = contentPath() / "Resources" / MainHubLandscape::ArtFolder;
        std::filesystem::create_directories(art);
        std::filesystem::copy(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources" / MainHubLandscape::ArtFolder, art,
                              std::filesystem::copy_options::recursive);
        MainHubScene::Build();
        auto* root = engine::GameObject::Find(MainHubScene::SceneName);
        // The train is reached through the main module, so it has to be fetched before the root
        // holding that module is destroyed.
        train = root->GetComponentInChildren<MainModule>(true)->train.get();
        // Destroyed immediately, before the first RunFor, so the controller gets no frame in which
        // to move the decorations.
        engine::DestroyImmediate(root);
        // The canvas is looked up by its own name and outlives the root.
        canvas = engine::GameObject::Find("MainHubCanvas")->transform();
        RunFor(0.1f);
    }
    // Gives null for an unknown path. Animator, Anchored and Tap use the result unchecked, so they
    // need a path that exists.
    engine::GameObject* At(const std::string& path) const {
        auto* found = canvas->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    Core::SVGAnimator* Animator(const std::string& path) const { return At(path)->GetComponent<Core::SVGAnimator>(); }
    // Measured from the rect's anchors, so the distances in the tests are in canvas layout units
    // and not world units.
    engine::Vector2 Anchored(const std::string& path) const {
        return engine::RectTransform::Cast(At(path)->transform())->anchoredPosition();
    }
    void Tap(const std::string& path) const { At(path)->GetComponent<engine::ui::Button>()->Press(); }

    // Both pointers are borrowed from the built scene and filled in by SetUp.
    engine::Transform* canvas = nullptr;
    Train* train = nullptr;
};

TEST_F(HubLandscapeTest, EveryDecorationHasItsClipsFromTheContent) {
    struct Case {
        const char* art;
        std::vector<const char*> clips;
    };
    for (const Case& c : std::vector<Case>{{"Bird/Art", {"Bird_Idle", "Bird_Fly"}},
                                           {"Crab/Art", {EasterEggCrab::PanicClip, EasterEggCrab::RunClip}},
                                           {"Train/Art", {Train::IdleClip, Train::StartClip}},
                                           {"Train/Eye", {Train::EyeClip, Train::TobrikBlinkClip, Train::NuboBlinkClip}}}) {
        SCOPED_TRACE(c.art);
        ASSERT_NE(At(c.art), nullptr);
        for (const char* name : c.clips) {
            std::shared_ptr<const Core::SVGFramesClip> clip;
            // The lookup reports success and fills clip separately, and both are needed before
            // clip is used below.
            ASSERT_TRUE(Animator(c.art)->GetClipByName(name, clip) && clip) << name;
            // More than one frame, because a single frame would load without error and yet never
            // move.
            EXPECT_GT(clip->ExpandedFrameCount(), 1) << name;
            for (const auto& frame : clip->FramesWithFPS()) EXPECT_NE(frame, nullptr) << name << ": a frame is missing";
        }
    }
    // Covers every clip asked for while the scene was built, including those the table above does
    // not name.
    EXPECT_FALSE(log().Contains("SVGFramesClipLoader: no clip"));
    EXPECT_TRUE(Animator("Bird/Art")->IsPlaying("Bird_Idle")) << "the bird sits";
    EXPECT_TRUE(Animator("Train/Art")->IsPlaying(Train::IdleClip)) << "the train waits";
}

TEST_F(HubLandscapeTest, ATappedBirdFliesARoundAndLandsOnItsPerch) {
    // Taken before the tap, as the point that both distances are measured from.
    const engine::Vector2 perch = Anchored("Bird");
    Tap("Bird");
    EXPECT_TRUE(log().Contains("Bird flies off."));
    RunFor(1.0f);
    EXPECT_TRUE(Animator("Bird/Art")->IsPlaying("Bird_Fly"));
    EXPECT_GT((Anchored("Bird") - perch).magnitude(), 100.0f) << "away from the perch";
    // 3.2 s after the tap: the round must be over and the idle clip running again.
    RunFor(2.2f);
    EXPECT_LT((Anchored("Bird") - perch).magnitude(), 1.0f) << "back on the perch";
    EXPECT_TRUE(Animator("Bird/Art")->IsPlaying("Bird_Idle"));
}

TEST_F(HubLandscapeTest, ATappedCrabPanicsRunsTheBeachAndComesHome) {
    // Home is wherever the scene placed the crab, so moving it in the layout does not break the
    // test.
    const engine::Vector3 home = At("Crab")->transform()->position();
    Tap("Crab");
    RunFor(0.2f);
    EXPECT_TRUE(Animator("Crab/Art")->IsPlaying(EasterEggCrab::PanicClip));
    EXPECT_TRUE(log().Contains("Crab panics and runs along 3 way points."));
    // The samples fall at 0.2 s for the panic, 1.7 s for the run and 4.2 s for the return.
    // Changing the length of one stage can push a sample into the next.
    RunFor(1.5f);
    EXPECT_TRUE(Animator("Crab/Art")->IsPlaying(EasterEggCrab::RunClip));
    EXPECT_GT(At("Crab")->transform()->position().x, home.x) << "off along the beach";
    RunFor(2.5f);
    EXPECT_NEAR(At("Crab")->transform()->position().x, home.x, 1e-3f);
    EXPECT_NEAR(At("Crab")->transform()->position().y, home.y, 1e-3f);
}

TEST_F(HubLandscapeTest, CloudsDriftAndComeBackInFromTheLeft) {
    const float start = Anchored("Clouds/Cloud1").x;
    RunFor(2.0f);
    // More than 20 units in 2 s, so the drift is faster than 10 units a second.
    EXPECT_GT(Anchored("Clouds/Cloud1").x, start + 20.0f);
    // The last cloud starts near the right edge: it wraps round to the left one.
    RunFor(30.0f);
    EXPECT_LT(Anchored("Clouds/Cloud4").x, 0.0f);
}

TEST_F(HubLandscapeTest, TheTrainLooksOutAfterEachIdleLoopAndLeavesWhenPlayed) {
    ASSERT_NE(train, nullptr) << "the main module drives the placed train";
    // A fixed seed makes the random choices the same on each run. The check below still accepts
    // any of the three eye clips, so it does not depend on which one the seed picks.
    engine::Random::InitState(7);
    // Waits for the eye to start, for at most 3 s, instead of assuming when the idle loop ends.
    RunUntil([this] { return Animator("Train/Eye")->IsPlaying(); }, 3.0f);
    const std::string looked = Animator("Train/Eye")->CurrentClipName();
    EXPECT_TRUE(looked == Train::EyeClip || looked == Train::TobrikBlinkClip || looked == Train::NuboBlinkClip) << looked;
    train->Play();
    // No time passes after Play, so the eye has to be switched off within the call itself.
    EXPECT_FALSE(At("Train/Eye")->activeSelf());
    EXPECT_TRUE(Animator("Train/Art")->IsPlaying(Train::StartClip));
    EXPECT_TRUE(log().Contains("the train leaves."));
}

// The component form of a hub button: it appears only vertically and holds one hint at a time.
TEST_F(HubDecorationsTest, AComponentButtonAppearsFromAboveOrBelowOnly) {
    auto* visual = engine::GameObject::Create("Visual");
    visual->transform()->SetPosition({4.0f, 2.0f, 0.0f});
    auto* button = engine::GameObject::Create("Button")->AddComponent<MainhubUIButton>();
    // Setup comes after the visual is assigned and placed, and the hint position is then the
    // visual's own.
    button->buttonVisual = visual;
    button->Setup();
    EXPECT_EQ(button->HintPosition(), visual->transform()->position());
    struct Case {
        // The visual rests at y = 2. FromTop starts it 3 units above, at 5, and FromBottom 3 units
        // below, at -1. FromLeft and FromRight also start at -1: they are treated as coming from
        // below.
        UIButton::AppearDirection direction;
        float startY;
    };
    for (const Case& c : std::vector<Case>{{UIButton::AppearDirection::FromTop, 5.0f},
                                           {UIButton::AppearDirection::FromBottom, -1.0f},
                                           {UIButton::AppearDirection::FromLeft, -1.0f},
                                           {UIButton::AppearDirection::FromRight, -1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        bool done = false;
        // Hidden before each pass, so that IsVisible below shows the effect of the animation call
        // and not a leftover from the previous direction.
        button->ToggleButtonVisual(false);
        button->ShowAppearAnimation(c.direction, [&done] { done = true; });
        EXPECT_TRUE(button->IsVisible());
        EXPECT_FLOAT_EQ(visual->transform()->position().x, 4.0f) << "never sideways";
        EXPECT_FLOAT_EQ(visual->transform()->position().y, c.startY);
        // Long enough for the animation to end. The callback writes to a local of this pass, so it
        // has to fire before the pass is over.
        RunFor(1.0f);
        EXPECT_TRUE(done);
        EXPECT_NEAR(visual->transform()->position().y, 2.0f, 1e-4f);
    }
}

TEST(AudioLibraryTest, EntriesAreFoundByTheirLowerCaseNamesOnly) {
    AudioLibrary library;
    auto info = std::make_shared<TBCommon::SoundInfo>();
    info->name = "Book_Page";
    library.entries.push_back(info);
    // The lookup is built here from the entries, so they must be in the list beforehand.
    library.OnEnable();
    // Compares shared pointers: the library hands back the very entry it was given, whose name
    // still has its capitals.
    EXPECT_EQ(library.ResolveInfo("book_page"), info);
    EXPECT_FALSE(library.ContainSound("Book_Page")) << "keys are matched exactly against the lower-cased names";
}

}  // namespace
}  // namespace TB::QL::MainHub
