/*
 * Tests three components that change vector pictures or poses: a clip animator on a UI image, a
 * picture switcher and a swinging wave. The animator fixture builds one clip with mixed rates and
 * ties a probe to its event names. The probes write into a shared journal and a listener gathers
 * the names of finished clips, so a test can compare both the order of events and the ends.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "FlipBookFrames.h"
#include "app/activities/SVGImageAnimator.h"
#include "app/activities/SVGSwitchTriger.h"
#include "app/activities/WaveAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorImage.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using flipbook::Frame;
using flipbook::NameOf;

// Keeps the clip names in the order in which the animator reports them as finished.
class FinishNames : public Utils::IEventListener<std::string> {
public:
    std::vector<std::string> names;
    void OnEvent(std::string value) override { names.push_back(std::move(value)); }
};

class SVGAnimatorBaseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::CreateUI("Meter");
        image = object->AddComponent<engine::vector::VectorImage>();
        animator = object->AddComponent<SVGImageAnimator>();
        // A at the clip's rate, B at half (two frames), C at the clip's rate: 4 frames, 1/3 s.
        auto clip = std::make_shared<SVGFramesClip>();
        clip->name = "fill";
        clip->framesWithFPS = {{Frame("A"), 12, "start"}, {Frame("B"), 6, ""}, {Frame("C"), 12, "full"}};
        animator->AddClip(clip);
        // The probes write "on " and their event name into the journal, so its order is the order
        // in which the events were raised.
        for (const char* name : {"start", "", "full"}) {
            auto* probe = testing::BehaviourProbe::Make(std::string("on ") + name, journal);
            animator->clipEventList.push_back({name, {engine::Ref<FinishListener>(probe)}});
        }
        // The animator is given a pointer to a fixture member, so the fixture must outlive
        // whatever the animator still reports.
        animator->AddListener(&finished);
    }

    // The game object owns this component and the next one; the pointers are there for the tests
    // to use.
    engine::vector::VectorImage* image = nullptr;
    SVGImageAnimator* animator = nullptr;
    std::vector<std::string> journal;
    FinishNames finished;
};

TEST_F(SVGAnimatorBaseTest, FramesShowOnTheImageAndRaiseTheEventsOfTheEntryWithTheirPosition) {
    animator->Play(0.0f);
    EXPECT_EQ(NameOf(image->vectorGraphics()), "A");
    // Longer than the clip's third of a second, so it has ended by itself.
    RunFor(0.4f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(NameOf(image->vectorGraphics()), "C") << "a Once clip ends on its last frame";
    // Expanded positions 0..3 take the events of entries 0, 1, 2 and none: the entry with the
    // shown position's number, as the clip was made with rates other than its own.
    EXPECT_THAT(journal, ElementsAre("on start", "on ", "on full"));
    EXPECT_THAT(finished.names, ElementsAre("fill"));

    journal.clear();
    // The entries last 1/12, 1/6 and 1/12 s. A start at 0.6 is 0.2 s in, past A (0.083 s) and
    // within B (up to 0.25 s), hence position 1. Counting over the four expanded positions would
    // give 0.6 * 4 = 2.4, position 2.
    animator->Play(0.6f);
    EXPECT_EQ(animator->LastShownPosition(), 1) << "the start position comes from the entries' own rates";
    EXPECT_THAT(journal, ElementsAre("on "));
    animator->ResetToStart();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(NameOf(image->vectorGraphics()), "A");
    EXPECT_FALSE(animator->Play("empty", 0.0f));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SVGAnimator: Meter cant get clip: empty"));
}

TEST_F(SVGAnimatorBaseTest, APingPongOnceFinishesAtItsBackwardEnd) {
    auto clip = std::make_shared<SVGFramesClip>();
    clip->name = "wink";
    clip->Frames = flipbook::Frames({"X", "Y"});
    clip->DefaultLoopType = SVGFramesClip::LoopType::PingPangOnce;
    // Takes the place of the fixture's clip for a Play that names none, as the finished name at
    // the end shows.
    animator->SetInitialClip(clip);
    animator->Play(0.0f);
    // Two frames at 12 a second make a pass of 0.167 s. At 0.2 s the clip is on its way back, and
    // at 0.4 s both passes (0.333 s) are over.
    RunFor(0.2f);
    EXPECT_TRUE(animator->IsPlaying()) << "turned at the forward end";
    EXPECT_TRUE(finished.names.empty());
    RunFor(0.2f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(NameOf(image->vectorGraphics()), "X");
    EXPECT_THAT(finished.names, ElementsAre("wink"));
}

class SVGSwitchTrigerFixture : public engine::testing::EngineTest {};

TEST_F(SVGSwitchTrigerFixture, SwitchesInTurnByIndexAndNotAtAllWithoutPictures) {
    // Registered first, so that the resource references below find their pictures by name.
    for (const char* name : {"P/a", "P/b", "P/c"}) engine::vector::VectorGraphicCache::Register(name, Frame(name));
    auto* object = engine::GameObject::Create("Lamp");
    auto* renderer = object->AddComponent<engine::vector::VectorRenderer>();
    auto* switcher = object->AddComponent<Utils::SVGSwitchTriger>();
    switcher->Triger();
    EXPECT_EQ(renderer->vectorGraphics(), nullptr) << "an empty list does nothing";
    switcher->svgAssetList = {engine::AssetRef::Resource("P/a"), engine::AssetRef::Resource("P/b"), engine::AssetRef::Resource("P/c")};
    // Inside this test the name hides the fixture's Step(), so running a frame here would need
    // this->Step().
    struct Step {
        int setIndex;  // -100: Triger
        const char* shown;
    };
    // Triger moves on before it shows, so from index 0 three calls give b, c and, after the wrap,
    // a. The indexes 5 and -1 lie outside the list and both leave P/c on show.
    for (const auto& [setIndex, shown] : {Step{-100, "P/b"}, Step{-100, "P/c"}, Step{-100, "P/a"}, Step{5, "P/c"}, Step{-1, "P/c"}}) {
        if (setIndex == -100) {
            switcher->Triger();
        } else {
            switcher->SetIndex(setIndex);
        }
        EXPECT_EQ(NameOf(renderer->vectorGraphics()), shown) << setIndex;
    }
    // A random pick cannot be foretold, so the loop checks the range 0 to 2 alone.
    switcher->RandomChange = true;
    for (int i = 0; i < 10; ++i) {
        switcher->Triger();
        EXPECT_GE(switcher->CurrentIndex(), 0);
        EXPECT_LT(switcher->CurrentIndex(), 3);
    }
}

TEST_F(SVGSwitchTrigerFixture, AWaveSwingsAboutItsPoseAndStopsOnAStopParameter) {
    auto* wave = engine::GameObject::Create("Flag")->AddComponent<Common::WaveAnimation>();
    // Turns the random variation off, so that the swing depends on the set values.
    wave->random = false;
    wave->degree = 10.0f;
    RunFor(0.5f);
    const float angle = wave->transform()->localEulerAngles().z;
    // Angles read from 0 to 360, so a swing to -5 is 355. The test accepts both directions and
    // fails just within half a degree of rest.
    EXPECT_TRUE(angle > 0.5f && angle < 359.5f) << "it swings: " << angle;
    // The word STOP inside a longer parameter is enough, and the first argument need not name the
    // wave.
    wave->TimelineStart("Other", "STOP now");
    const float stopped = wave->transform()->localEulerAngles().z;
    RunFor(0.5f);
    EXPECT_EQ(wave->transform()->localEulerAngles().z, stopped);
}

}  // namespace
}  // namespace TB::QL::Core
