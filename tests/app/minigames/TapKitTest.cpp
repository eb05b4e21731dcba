/*
 * Drives a tap activity with one right and two wrong objects and checks the order of what it
 * reports; a last test checks how a block game deals out pictures and slots. A touch goes from the
 * checker to its tap object and on to the activity, which marks the answer and, after a right one,
 * finishes. Every callback writes a line into one shared journal, so a single comparison covers
 * both which events came and in what order. Flags and hooks are set before Start.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/activities/TapChecker.h"
#include "app/minigames/TapActivity.h"
#include "app/activities/ExchangeDragItemBehaviour.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/minigames/BlockGame.h"
#include "engine/core/Random.h"
#include "engine/vector/VectorRenderer.h"
#include <set>
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Minigame {
namespace {

using ::testing::ElementsAre;

// The indices used by Tap follow the order of creation: 0 is the right object, 1 is WrongA and 2
// is WrongB.
class TapKitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("Game");
        activity = root->AddComponent<TapActivity>();
        for (const char* name : {"Right", "WrongA", "WrongB"}) {
            auto* object = engine::GameObject::Create(name, root->transform());
            object->AddComponent<Core::TapChecker>()->setupOnStart = false;
            auto* tap = object->AddComponent<TapObject>();
            // The name is captured by value; it points to a string literal and so stays valid
            // after the loop has ended.
            tap->OnCorrectEvent.Add(engine::Delegate<void()>([this, name] { journal.push_back(std::string(name) + " right"); }));
            tap->OnWrongEvent.Add(engine::Delegate<void()>([this, name] { journal.push_back(std::string(name) + " wrong"); }));
            activity->TheChooseList.push_back(tap);
        }
        activity->CorrectTap = activity->TheChooseList[0];
        // The id is passed on to both marks, so the 42 in the journal shows that the activity
        // hands over the character it was given.
        activity->SetExamCharacterID(42);
        activity->SetMarkCorrect([this](int id) { journal.push_back("correct " + std::to_string(id)); });
        activity->SetMarkWrong([this](int id) { journal.push_back("mistake " + std::to_string(id)); });
    }
    // Kept out of SetUp so that a test can tap or set flags and hooks beforehand. The activity is
    // initialised before it is started.
    void Start() {
        activity->InitializeActivity();
        activity->StartActivity([this](Core::IActivity*) { journal.push_back("finished"); });
    }
    // Calls the checker directly, so the result does not depend on a pointer position or on
    // colliders.
    void Tap(int index) { activity->TheChooseList[static_cast<size_t>(index)]->GetComponent<Core::TapChecker>()->OnTouch(); }

    TapActivity* activity = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TapKitTest, ARightTapWithoutASuccessHookFinishesAtOnceAndBlocksFurtherTaps) {
    Tap(0);
    EXPECT_TRUE(journal.empty()) << "taps before the start are blocked";
    Start();
    // A wrong tap does not end the game: the right tap that follows still counts. For each tap the
    // object's own event comes before the mark, and the finish comes last.
    Tap(1);
    Tap(0);
    EXPECT_THAT(journal, ElementsAre("WrongA wrong", "mistake 42", "Right right", "correct 42", "finished"));
    EXPECT_FALSE(activity->Interactable());
    Tap(2);
    EXPECT_EQ(journal.size(), 5u);
    // The wrong objects are all those other than the correct one, in list order, whether or not
    // they were tapped; the tap on WrongB was blocked, yet it is in the list.
    EXPECT_THAT(activity->GetWrongObjects(), ElementsAre(activity->TheChooseList[1].get(), activity->TheChooseList[2].get()));
}

TEST_F(TapKitTest, NoRepeatClickCountsAWrongObjectOnce) {
    activity->noRepeatClick = true;
    Start();
    Tap(1);
    // The repeat is dropped completely: neither the object's event nor a second mistake reaches
    // the journal.
    Tap(1);
    EXPECT_THAT(journal, ElementsAre("WrongA wrong", "mistake 42"));
}

// With the pause set, a failure hook holds taps until its continuation runs; a success hook
// finishes only through its own continuation.
TEST_F(TapKitTest, HooksHoldTheGameUntilTheirContinuationRuns) {
    // The hooks store their continuations here instead of running them, so the test decides when
    // the failure and the success are over.
    std::function<void()> resume, finish;
    activity->pauseGameWhenPlayFail = true;
    activity->OnFail = [&](TapObject*, std::function<void()> next) { resume = std::move(next); };
    activity->OnSucc = [&](TapObject*, std::function<void()> next) { finish = std::move(next); };
    Start();
    Tap(2);
    Tap(0);
    EXPECT_THAT(journal, ElementsAre("WrongB wrong", "mistake 42")) << "a tap during the failure is ignored";
    // Calling an empty std::function throws, so the test stops here if the hook was never reached.
    ASSERT_TRUE(resume);
    resume();
    Tap(0);
    // The right answer is marked at once, but "finished" is still missing because the success hook
    // holds it back.
    EXPECT_THAT(journal, ElementsAre("WrongB wrong", "mistake 42", "Right right", "correct 42"));
    ASSERT_TRUE(finish);
    finish();
    EXPECT_EQ(journal.back(), "finished");
}

TEST_F(TapKitTest, ADisabledTapObjectDoesNotReachTheActivity) {
    Start();
    // Only the tap object is disabled. The checker on the same game object still receives the
    // touch, and the event stops at the tap object.
    activity->TheChooseList[1]->SetEnabled(false);
    Tap(1);
    EXPECT_TRUE(journal.empty());
}

// Each block shows its own picture on its second renderer and lands in a slot of its own, which is
// its home for exchanges; over many shuffles every slot is taken by the first block at some time.
TEST_F(TapKitTest, BlocksTakeTheirPicturesAndASlotEachInAShuffledOrder) {
    {
        std::set<std::string> firstSlots;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            // Each seed gives one shuffle, and the fixed range of seeds keeps the collected result
            // the same in every run.
            engine::Random::InitState(seed);
            auto* root = engine::GameObject::Create("BlockGame");
            auto* game = root->AddComponent<BlockGame>();
            for (int i = 0; i < 3; ++i) {
                auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), root->transform());
                // The slots stand at x 0, 2 and 4, so the later position check can tell them
                // apart.
                slot->transform()->SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
                game->correctPos.emplace_back(slot->transform());
                auto* block = engine::GameObject::Create("Block" + std::to_string(i), root->transform());
                block->AddComponent<engine::vector::VectorRenderer>();
                // The block has a renderer of its own as well as this one on its child; the
                // picture must go to the child, and the block's own must stay without a graphic.
                engine::GameObject::Create("Picture", block->transform())->AddComponent<engine::vector::VectorRenderer>();
                block->AddComponent<Core::ExchangeDragItemBehaviour>();
                game->blocks.emplace_back(block->transform());
                // The graphics are compared by identity, so empty meshes are enough.
                game->images.push_back(engine::vector::VectorGraphic::FromMesh("Picture" + std::to_string(i), {}));
            }
            game->InitBlocks();
            std::set<engine::Transform*> slots;
            for (size_t i = 0; i < 3; ++i) {
                engine::Transform* block = game->blocks[i].get();
                // A set drops repeats, so three entries after three blocks prove that no two
                // blocks share a slot.
                slots.insert(block->parent());
                EXPECT_EQ(block->gameObject()->GetComponent<Core::ExchangeDragItemBehaviour>()->orgPos.get(), block->parent());
                EXPECT_FLOAT_EQ(block->position().x, block->parent()->position().x);
                EXPECT_EQ(block->Find("Picture")->gameObject()->GetComponent<engine::vector::VectorRenderer>()->vectorGraphics(), game->images[i]);
                EXPECT_EQ(block->gameObject()->GetComponent<engine::vector::VectorRenderer>()->vectorGraphics(), nullptr);
            }
            EXPECT_EQ(slots.size(), 3u);
            // Names are collected rather than pointers, because every seed builds new slot
            // objects.
            firstSlots.insert(game->blocks[0]->parent()->gameObject()->name());
            engine::Destroy(root);
        }
        EXPECT_EQ(firstSlots.size(), 3u);
    }
}

}  // namespace
}  // namespace TB::QL::Minigame
