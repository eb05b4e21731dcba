/*
 * Checks that each practice game is matched with its handler, and that two of the games can be
 * played to their end by it. Dispatch turns a game into a routine, DelayInvoker runs it, and the
 * frames stepped by the test carry it on until the fixture's finished flag is set. The games are
 * assembled from bare objects with colliders, started with Begin and only then given to Play. The
 * outcome is read from the game's own state, the proficiency marks and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "../lesson/practice/PracticeFixture.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/CandyDecoratingActivity.h"
#include "app/lesson/practice/CandyFeedingActivity.h"
#include "app/lesson/practice/CandyInjectActivity.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/DecoratingActivity.h"
#include "app/lesson/practice/Decoration.h"
#include "app/lesson/practice/FeedingActivity.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/PipingActivity.h"
#include "app/lesson/practice/PipingCollision.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "app/qa/PracticeAutoHandler.h"
#include "app/utils/AutoTouchSimulator.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson::testing {
namespace {

using namespace Practise;
using ContentTester::LessonActivityAutoHandler;
using ContentTester::PracticeAutoHandler;

class PracticeAutoHandlerTest : public PracticeTest {
protected:
    // Starts the handler the auto-tester would choose for the game.
    void Play(Core::Activity* game) {
        ContentTester::HandlerFlags flags;
        auto routine = LessonActivityAutoHandler::Dispatch(game, flags);
        // A failed assertion leaves only this helper, not the test that called it, but it does
        // keep an empty routine from being started.
        ASSERT_TRUE(routine) << "a handler plays " << game->gameObject()->name();
        // This only sets the routine going; the caller must step frames afterwards for the game to
        // be played out.
        DelayInvoker::Instance()->StartCoroutine(std::move(routine));
    }

    void SetUp() override {
        PracticeTest::SetUp();
        // The result is dropped: the call is there to have the simulator in place before a test
        // builds its game.
        AutoTouchSimulator::Instance();
    }

    // Gives up silently once the time is over, so callers have to check finished themselves. Each
    // step counts as 1/60 second, which makes 30 seconds about 1800 steps.
    void RunUntilFinished(float seconds) {
        for (float t = 0; t < seconds && !finished; t += 1.0f / 60) Step();
    }
};

// The candy games derive from the cake games, and are played by their own handlers.
TEST_F(PracticeAutoHandlerTest, EachPracticeGameGetsItsOwnHandlerTheCandyGamesBeforeTheCakeGamesTheyDeriveFrom) {
    struct Case {
        const char* handler;
        // The game is handed back as a plain Core::Activity, so the handler has to be found from
        // the object's runtime type.
        Core::Activity* (*make)(engine::GameObject*);
    };
    const Case cases[] = {
        {"AutoFinishPiping", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<PipingActivity>(); }},
        {"AutoFinishJam", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<JamActivity>(); }},
        {"AutoFinishDecorating", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<DecoratingActivity>(); }},
        {"AutoFinishFeeding", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<FeedingActivity>(); }},
        {"AutoFinishInject", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<CandyInjectActivity>(); }},
        {"AutoFinishCandyDecorating", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<CandyDecoratingActivity>(); }},
        {"AutoFinishFeedingCandy", [](engine::GameObject* go) -> Core::Activity* { return go->AddComponent<CandyFeedingActivity>(); }},
    };
    // Only the name is asked for, so the games need no pieces and are never begun. A type check
    // for a cake game also matches a candy game derived from it, which is why a wrong order of
    // checks would show up here as the cake handler's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        Core::Activity* game = c.make(engine::GameObject::Create(c.handler));
        EXPECT_EQ(LessonActivityAutoHandler::HandlerName(game), c.handler);
    }
}

// The pipings' nozzles stand under their bags, outside the collider a finger presses: each bag is
// carried so that its nozzle, not the finger, ends over the bakeware of its character.
TEST_F(PracticeAutoHandlerTest, ThePipingGameIsPlayedToItsEndEachBakewareFilledFromTheNozzleOfItsOwnPiping) {
    auto* game = engine::GameObject::Create("PipingGame")->AddComponent<PipingActivity>();
    for (int i = 0; i < 3; ++i) {
        // x is -4, 0 and 4. The bakewares are 1.5 wide, reaching 0.75 to each side, so a nozzle is
        // never over two of them at once.
        const float x = -4.0f + 4.0f * static_cast<float>(i);
        auto* go = engine::GameObject::Create("Bakeware_" + std::to_string(i + 1));
        go->transform()->SetPosition({x, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.5f});
        auto* bakeware = go->AddComponent<Bakeware>();
        bakeware->fillingObj = engine::GameObject::Create("Filling", go->transform());
        game->bakewares.emplace_back(bakeware);
        auto* drag = DragOnTable("Piping_" + std::to_string(i + 1), {x, 2.5f, 0});
        auto* piping = drag->gameObject()->AddComponent<Piping>();
        auto* nozzle = engine::GameObject::Create("Nozzle", drag->transform());
        // With an unscaled bag at y = 2.5 the nozzle is at 1.3. To bring it to the bakeware's
        // centre at -2 the bag must stop at -0.8, above the bakeware's top edge of -1.25; dropping
        // the bag itself on the centre would put the nozzle at -3.2, below the box.
        nozzle->transform()->SetLocalPosition({0, -1.2f, 0});
        nozzle->AddComponent<PipingCollision>();
        game->pipings.emplace_back(piping);
    }
    // One frame lets the newly added components start before the game is begun with them.
    Step();
    Begin(game, {1, 2, 3});
    Play(game);
    RunUntilFinished(30);
    EXPECT_TRUE(finished);
    // The finished flag alone would not tell whether each bakeware got its filling.
    for (auto* bakeware : game->Bakewares()) EXPECT_TRUE(bakeware->isFull) << bakeware->gameObject()->name();
}

// A decorated cake gets every other character's decoration first, then its own: the wrong ones
// count (one wrong mark), the cake's own decorates it and the round ends.
TEST_F(PracticeAutoHandlerTest, TheDecoratingRoundIsPlayedWrongDecorationsFirstThenTheCakesOwn) {
    auto* game = engine::GameObject::Create("DecoratingGame")->AddComponent<DecoratingActivity>();
    // One cake is enough: the game is expected to finish when this round ends. The cake belongs to
    // character 2, which makes decorations 1 and 3 the wrong ones.
    game->currentRound = 2;
    auto* cake = MakeDecorated<DecoratedCake>("DecoratedCake");
    game->decoratedCakes.emplace_back(cake);
    for (int i = 0; i < 3; ++i) {
        auto* drag = DragOnTable("Decoration_" + std::to_string(i + 1), {-4.0f + 4.0f * static_cast<float>(i), 2, 0});
        game->decorations.emplace_back(drag->gameObject()->AddComponent<Decoration>());
    }
    Step();
    Begin(game, {1, 2, 3});
    game->ToggleEnable(true);

    // Asked before the game is played, while no decoration has been used. The two wrong ones are
    // only required to come before the cake's own; their order between themselves is left open.
    const auto order = PracticeAutoHandler::DecorationOrder(*game, *cake);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_NE(order[0]->charID, 2);
    EXPECT_NE(order[1]->charID, 2);
    EXPECT_EQ(order[2]->charID, 2) << "the cake's own last";

    Play(game);
    RunUntilFinished(30);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(cake->isFull);
    // The mark stays Wrong although the right decoration follows: a correct drop at the end does
    // not make up for the earlier ones.
    EXPECT_EQ(Proficiency(2), Wrong) << "the wrong decorations were dropped on the cake before its own";
    EXPECT_EQ(Lines("Decoration: the decoration of 二 is on the cake"), 1);
    EXPECT_TRUE(HasLine("Decoration: the decoration of 一 does not go on the cake of 二"));
    EXPECT_TRUE(HasLine("Decoration: the decoration of 三 does not go on the cake of 二"));
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
