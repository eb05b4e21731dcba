/*
 * Checks the mascot steps for walking, dressing, playing an animation and moving the camera, and
 * the clips of an idle character. A step is started with StartInteract and reports through the
 * callback given there, which the tests count; some report within that call, others after frames
 * have run. Walking, dressing and animation steps work on a holder placed on a child object,
 * without being handed it, and dressing also copes with a holder whose animal has not arrived.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../activities/FlipBookFrames.h"
#include "app/activities/SVGAnimator.h"
#include "app/lesson/AnimalClothHelper.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/mascots/AnimalChangeClothBehaviour.h"
#include "app/lesson/mascots/AnimalHolderPlayAnimationBehaviour.h"
#include "app/lesson/mascots/IdleSVGAnimator.h"
#include "app/lesson/mascots/MoveCameraBehaviour.h"
#include "app/lesson/mascots/WalkBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using ::testing::ElementsAre;

// A holder that records the animations it is asked to play.
class RecordingHolder : public LessonAnimalHolder {
public:
    std::vector<std::string> played;
    // The base version is not called, so requests are noted in order and nothing is played. Tests
    // can compare the whole sequence without putting an animal in the holder.
    void PlayAnimalAnimation(const std::string& animation) override { played.push_back(animation); }
};

class MascotBehavioursTest : public engine::testing::EngineTest {
protected:
    // An animal whose one body renderer wears "Plain".
    static LessonAnimal* DressedAnimal() {
        auto* root = engine::GameObject::Create("Nubo");
        auto* animal = root->AddComponent<LessonAnimal>();
        animal->type = LessonAnimalType::Nubo;
        auto* body = engine::GameObject::Create("Body", root->transform())->AddComponent<engine::SpriteRenderer>();
        body->material()->SetMainTexture("Plain");
        animal->clothHelper = root->AddComponent<AnimalClothHelper>();
        animal->clothHelper->bodyRenders.emplace_back(body);
        return animal;
    }
    static std::string Worn(LessonAnimal* animal) { return animal->clothHelper->bodyRenders.front()->material()->mainTexture(); }
};

TEST_F(MascotBehavioursTest, AWalkTurnsTheAnimalTheWayItGoesAndEndsFacingAsTheTargetDoes) {
    auto* walker = engine::GameObject::Create("Walker");
    auto* holder = engine::GameObject::Create("Holder", walker->transform())->AddComponent<RecordingHolder>();
    holder->Type = LessonAnimalType::Nubo;
    // The holder faces right at first, against the coming walk to x -6, so that the turn to the
    // left can be seen.
    holder->Turn(true);
    auto* target = engine::GameObject::Create("Target")->transform();
    target->SetPosition({-6, 0, 0});
    // A negative x scale stands for facing left. With setOrientationWhenEnd on, the walk takes its
    // final facing from this scale.
    target->SetLocalScale({-1, 1, 1});
    auto* walk = walker->AddComponent<WalkBehaviour>();
    walk->SetTargetPosition(target);
    walk->SetDuration(1.0f);
    walk->setOrientationWhenEnd = true;
    int reports = 0;
    Step();
    walk->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_THAT(holder->played, ElementsAre("ToWalk"));
    EXPECT_TRUE(holder->IsFacingRight()) << "not turned before it has moved";
    // The facing follows measured movement, so frames have to pass before it can change, while the
    // start animation is requested at once.
    Step();
    Step();
    EXPECT_FALSE(holder->IsFacingRight()) << "turned left once the mean displacement is negative";
    RunFor(1.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(holder->played, ElementsAre("ToWalk", "StopWalk"));
    EXPECT_FALSE(holder->IsFacingRight()) << "the target's scale x is -1";
    EXPECT_NEAR(walker->transform()->position().x, -6.0f, 1e-3f);
}

TEST_F(MascotBehavioursTest, EachWalkTypeStartsAndStopsWithItsAnimations) {
    using Type = WalkBehaviour::AnimationType;
    struct Case {
        Type type;
        bool ready;
        const char* start;
        const char* stop;
    };
    // The ready flag changes the start of a run from ToRun to Run and leaves its stop as it is.
    // EXPECT_STREQ compares the characters; comparing the pointers would not check the names.
    for (const Case& c : {Case{Type::Walk, false, "ToWalk", "StopWalk"}, Case{Type::Run, false, "ToRun", "StopRun"},
                          Case{Type::Run, true, "Run", "StopRun"}, Case{Type::Jump, false, "Jump", ""},
                          Case{Type::CarryWalk, false, "CarryToWalk", "CarryToStop"}}) {
        EXPECT_STREQ(WalkBehaviour::StartAnimation(c.type, c.ready), c.start);
        EXPECT_STREQ(WalkBehaviour::StopAnimation(c.type), c.stop);
    }
}

TEST_F(MascotBehavioursTest, AClothAskedForBeforeTheAnimalArrivesIsPutOnOnceWhenItDoes) {
    auto* root = engine::GameObject::Create("Dresser");
    auto* holder = engine::GameObject::Create("Holder", root->transform())->AddComponent<LessonAnimalHolder>();
    auto* dress = root->AddComponent<AnimalChangeClothBehaviour>();
    dress->clothTexture = "Raincoat";
    int reports = 0;
    // With no animal there yet, the step subscribes to the holder's event and reports without
    // waiting, so a chain is not held up by an animal still to come.
    dress->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_EQ(reports, 1) << "the change is arranged, so the step finishes";
    dress->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_EQ(holder->OnAnimalInstantiateFinish.Count(), 1) << "one wait, however often it is asked";

    LessonAnimal* animal = DressedAnimal();
    // Handing over the animal raises the event the step waits for, so the coat is on when this
    // call returns.
    holder->InitializeAnimal(animal);
    EXPECT_EQ(Worn(animal), "Raincoat");
    // Put back to Plain by hand, so that a subscription left over from the first dressing would
    // show as Raincoat when the event is raised again.
    animal->clothHelper->bodyRenders.front()->material()->SetMainTexture("Plain");
    holder->OnAnimalInstantiateFinish.Invoke(holder);
    EXPECT_EQ(Worn(animal), "Plain") << "a later report does not dress it again";

    // With the animal there, the change is made at once.
    dress->clothTexture = "Scarf";
    dress->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_EQ(Worn(animal), "Scarf");
}

TEST_F(MascotBehavioursTest, AnAnimationStepPlaysOnItsHolderAndFinishesItsDurationLater) {
    auto* root = engine::GameObject::Create("Step");
    auto* holder = engine::GameObject::Create("Holder", root->transform())->AddComponent<RecordingHolder>();
    auto* step = root->AddComponent<AnimalHolderPlayAnimationBehaviour>();
    step->animationName = "Wave";
    int reports = 0;
    step->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_THAT(holder->played, ElementsAre("Wave"));
    RunFor(0.9f);
    EXPECT_EQ(reports, 0);
    RunFor(0.2f);
    EXPECT_EQ(reports, 1) << "the default duration is one second";

    // Without a holder nothing plays, and it still finishes on time.
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<AnimalHolderPlayAnimationBehaviour>();
    lone->animationDuration = 0.5f;
    lone->StartInteract([&](Core::FinishListener*) { ++reports; });
    RunFor(0.6f);
    // The counter is shared with the first step, so 2 means one report from each.
    EXPECT_EQ(reports, 2);
}

TEST_F(MascotBehavioursTest, AMoveOfTheCameraWithoutLessonUtilitiesFinishesAtOnce) {
    auto* move = engine::GameObject::Create("Camera move")->AddComponent<MoveCameraBehaviour>();
    int reports = 0;
    // No frame runs in this test, so the report has to come from within StartInteract itself.
    move->StartInteract([&](Core::FinishListener*) { ++reports; });
    EXPECT_EQ(reports, 1);
}

TEST_F(MascotBehavioursTest, AnIdleCharacterLoopsPlaysItsRandomClipAndAnswersAClick) {
    // The wait before the random clip is drawn at random, so a fixed seed makes the run
    // repeatable.
    engine::Random::InitState(3);
    auto* animator = engine::GameObject::Create("Character")->AddComponent<Core::SVGAnimator>();
    for (const auto& [name, loop] : {std::pair{"idle", Core::SVGFramesClip::LoopType::Loop}, std::pair{"yawn", Core::SVGFramesClip::LoopType::Once},
                                     std::pair{"giggle", Core::SVGFramesClip::LoopType::Once}, std::pair{"wink", Core::SVGFramesClip::LoopType::Once}}) {
        auto clip = std::make_shared<Core::SVGFramesClip>();
        clip->name = name;
        clip->Frames = Core::flipbook::Frames({"A", "B", "C", "D"});
        clip->DefaultLoopType = loop;
        animator->AddClip(clip);
    }
    std::vector<std::string> begun;
    animator->AddListener(engine::Delegate<void(Core::SVGAnimator::PlayEvent, const std::string&)>(
        [&](Core::SVGAnimator::PlayEvent e, const std::string& clip) {
            // A begin that repeats the last name is dropped, so a clip that starts over fills one
            // entry and the list shows changes of clip.
            if (e == Core::SVGAnimator::PlayEvent::OnAnimationBegin && (begun.empty() || begun.back() != clip)) begun.push_back(clip);
        }));
    auto* idle = animator->gameObject()->AddComponent<IdleSVGAnimator>();
    idle->animator = animator;
    idle->loopAnimation = "idle";
    idle->randomAnimation = "yawn";
    idle->clickAnimation = "giggle";
    idle->clickRandomAnimation = "wink";
    Step();
    EXPECT_EQ(animator->CurrentClipName(), "idle");
    RunFor(1.0f);
    idle->PlayClickAnimation();
    // This ends about two seconds after the start, before the earliest random clip at 3 s, so yawn
    // cannot be in the list yet.
    RunFor(1.0f);
    EXPECT_THAT(begun, ElementsAre("idle", "giggle", "wink")) << "the click's clip, then its follow-up";
    // The random clip scheduled before the click still comes 3 to 6 s after the start, and
    // the loop starts again once it has played.
    RunFor(5.0f);
    // About seven seconds have run by now. The latest random start is at 6 s, which leaves a
    // second for yawn to end and the loop to return. Yawn directly after wink also shows that the
    // loop does not come back by itself after a click. The size is asserted first because the
    // entries are then indexed.
    ASSERT_GE(begun.size(), 5u);
    EXPECT_EQ(begun[3], "yawn");
    EXPECT_EQ(begun[4], "idle");
}

}  // namespace
}  // namespace TB::QL::Lesson
