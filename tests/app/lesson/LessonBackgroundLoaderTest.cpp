/*
 * Drives a LessonBackgroundLoader through covers, uncovers and background switches, using a
 * transition that the test completes itself and a sound player it can query. The transition holds
 * the loader's callback until Finish, so the state between the start and the end of a cover can be
 * checked. The fixture wires the loader, transition and player together and collects failed
 * background types, which the tests then read beside the loader's own flags.
 */
#include "app/lesson/LessonBackgroundLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../TBFramework/common/SoundTestSupport.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using Common::CameraTransitionType;

// A cover that the test finishes by hand.
class HandTransition : public Common::CameraTransition {
public:
    // The callback is kept, not called, so a cover stays half done until Finish. A second play
    // before then would overwrite the first callback, which would never run; the counters show
    // whether that has happened.
    void PlayTransitionIn(std::function<void()> done) override {
        ++ins;
        pending = std::move(done);
    }
    void PlayTransitionOut(std::function<void()> done) override {
        ++outs;
        pending = std::move(done);
    }
    bool InTransition() const override { return static_cast<bool>(pending); }
    void Finish() {
        // The callback is moved out and pending is cleared before the call, so InTransition is
        // already false inside it, and a transition started by the callback keeps its own
        // callback. The explicit null matters because a moved-from std::function is not guaranteed
        // to be empty.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    int ins = 0;
    int outs = 0;
    std::function<void()> pending;
};

// A loader with a zoom cover, and the scene's general sounds recorded. No remote content is
// plugged in, so every background load fails.
class LessonBackgroundLoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sounds = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("QL_SFX_TransitionIn"),
                                                 TBCommon::testing::Info("QL_SFX_TransitionOut")}},
                                               "General");
        sounds->gameObject()->AddComponent<Common::GeneralSoundPlayer>()->soundPlayer = sounds;
        loader = engine::GameObject::Create("Backgrounds")->AddComponent<LessonBackgroundLoader>();
        // Parentage and type are the only links between the two: nothing hands this transition to
        // the loader.
        zoom = engine::GameObject::Create("Zoom", loader->transform())->AddComponent<HandTransition>();
        zoom->type = CameraTransitionType::ZoomIn;
        loader->OnBackgroundLoadFailed.Add([this](LessonBackgroundType type) { failed.push_back(type); });
        Step();
    }
    bool Playing(const std::string& name) const { return sounds->IsSoundPlaying(name); }

    TBCommon::SoundPlayer* sounds = nullptr;
    LessonBackgroundLoader* loader = nullptr;
    HandTransition* zoom = nullptr;
    std::vector<LessonBackgroundType> failed;
};

TEST_F(LessonBackgroundLoaderTest, ASecondCoverAnswersAtOnceWithoutSoundOrNewCover) {
    int covered = 0;
    loader->TransitionIn(CameraTransitionType::ZoomIn, [&covered] { ++covered; });
    EXPECT_TRUE(loader->transitionIn);
    EXPECT_FALSE(loader->IsScreenCovered) << "covering";
    EXPECT_TRUE(Playing("QL_SFX_TransitionIn"));
    // Silences the first cover's sound, so that the later check for silence can tell whether the
    // second cover played anything.
    sounds->StopAll();
    Step();

    loader->TransitionIn(CameraTransitionType::ZoomIn, [&covered] { ++covered; });
    EXPECT_EQ(covered, 1) << "the second cover answers at once";
    EXPECT_TRUE(loader->IsScreenCovered) << "and counts the screen as covered, before the first has finished";
    EXPECT_EQ(zoom->ins, 1);
    EXPECT_FALSE(Playing("QL_SFX_TransitionIn"));
    // Finishing releases the first cover's callback, which the second call left in place: covered
    // goes from 1 to 2.
    zoom->Finish();
    EXPECT_EQ(covered, 2);

    int uncovered = 0;
    loader->TransitionOut([&uncovered] { ++uncovered; });
    EXPECT_TRUE(Playing("QL_SFX_TransitionOut"));
    EXPECT_TRUE(loader->IsScreenCovered) << "uncovering";
    zoom->Finish();
    EXPECT_EQ(uncovered, 1);
    EXPECT_FALSE(loader->IsScreenCovered);
    sounds->StopAll();
    Step();

    // No Finish follows, yet uncovered goes from 1 to 2 while outs stays at 1, so the callback ran
    // without the transition.
    loader->TransitionOut([&uncovered] { ++uncovered; });
    EXPECT_EQ(uncovered, 2) << "an uncover without a cover answers at once";
    EXPECT_EQ(zoom->outs, 1);
    EXPECT_FALSE(Playing("QL_SFX_TransitionOut"));

    // The empty braces make an empty std::function, so the loader must cope with a missing
    // callback here and in the uncover below.
    loader->TransitionIn(CameraTransitionType::None, {});
    EXPECT_TRUE(loader->IsScreenCovered) << "a cover without a transition is made at once";
    sounds->StopAll();
    Step();
    loader->TransitionOut({});
    EXPECT_FALSE(Playing("QL_SFX_TransitionOut")) << "and its uncover plays no sound";
    EXPECT_FALSE(loader->transitionIn);
}

TEST_F(LessonBackgroundLoaderTest, SwitchingToNoneLoadsNothingAndUncoversAtOnce) {
    loader->SwitchToBackground(LessonBackgroundType::None, CameraTransitionType::None, true);
    EXPECT_FALSE(loader->IsBackgroundLoading);
    EXPECT_FALSE(loader->transitionIn);
    EXPECT_FALSE(loader->IsScreenCovered);
    EXPECT_EQ(zoom->ins, 0);
}

// Without the fix the entry stayed empty, IsBackgroundLoading stayed true and the cover stayed on.
TEST_F(LessonBackgroundLoaderTest, AFailedLoadEndsTheWaitAndTheCoverComesOff) {
    loader->SwitchToBackground(LessonBackgroundType::Farm_01, CameraTransitionType::ZoomIn, true);
    // Without this call the cover would stay pending for good, as nothing else completes a
    // HandTransition.
    zoom->Finish();
    ASSERT_TRUE(RunUntil([this] { return !loader->IsBackgroundLoading; }, 2.0f));
    EXPECT_EQ(failed, std::vector<LessonBackgroundType>{LessonBackgroundType::Farm_01});
    EXPECT_TRUE(log().Contains("load Farm_01 failed"));
    EXPECT_EQ(loader->Background(LessonBackgroundType::Farm_01), nullptr);

    // Running 0.4 s leaves 0.1 s of slack past the delay before the uncover.
    RunFor(0.4f);
    EXPECT_EQ(zoom->outs, 1) << "the switch goes on and uncovers 0.3 s later";
    zoom->Finish();
    EXPECT_FALSE(loader->IsScreenCovered);

    // A switch without a transition needs no Finish. The list already holds one failure, so a size
    // of 2 proves a second attempt.
    loader->SwitchToBackground(LessonBackgroundType::Farm_01, CameraTransitionType::None, true);
    ASSERT_TRUE(RunUntil([this] { return !loader->IsBackgroundLoading; }, 2.0f));
    EXPECT_EQ(failed.size(), 2u) << "the dropped entry is tried again";
}

}  // namespace
}  // namespace TB::QL::Lesson
