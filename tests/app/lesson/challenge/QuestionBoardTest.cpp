#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/activities/MoveBehaviour.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Lesson::Challenge {
namespace {

// A page of two slots, each with three fire-flies that fly 0.8 s to the score board top right.
// The slots have no question to load, so the first one's question ends as soon as it starts.
class QuestionBoardTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        score = engine::GameObject::Create("Score")->AddComponent<ChallengeScoreHandler>();
        target = engine::GameObject::Create("ScoreTarget")->transform();
        target->SetPosition({6, 4, 0});
        auto* pageObject = engine::GameObject::Create("Page");
        for (int i = 0; i < 2; ++i) {
            auto* slotObject = Tappable("Slot" + std::to_string(i + 1), {-2.0f + 4.0f * static_cast<float>(i), 0, 0});
            slotObject->transform()->SetParent(pageObject->transform(), true);
            auto* slot = slotObject->AddComponent<QuestionSlot>();
            for (int point = 0; point < 3; ++point) {
                auto* fly = engine::GameObject::Create("FireFly" + std::to_string(point + 1), slotObject->transform());
                auto* effect = fly->AddComponent<Core::PlayEffectBehaviour>();
                auto* flight = engine::GameObject::Create("Flight", slotObject->transform())->AddComponent<Core::MoveBehaviour>();
                flight->SetControlledTransform(fly->transform());
                flight->setStartPositionInInitialize = true;
                flight->SetStartPosition(slotObject->transform());
                flight->SetTargetPosition(target);
                flight->SetDuration(0.8f);
                slot->fireFlyMovements.push_back(flight);
                slot->playFireFlyEffects.push_back(effect);
            }
            slots.push_back(slot);
        }
        page = pageObject->AddComponent<ChooseQuestionPage>();
        Step();
        page->Init({ChallengeQuestionType::ChooseCharacter, ChallengeQuestionType::ChooseRadical}, nullptr, [] {}, nullptr, nullptr, score);
        slots[0]->DoStart(nullptr);
    }

    engine::GameObject* FireFly(int slot, int point) const {
        return QuestionSlot::EffectObject(slots[static_cast<std::size_t>(slot)]->playFireFlyEffects[static_cast<std::size_t>(point)].get());
    }

    ChallengeScoreHandler* score = nullptr;
    engine::Transform* target = nullptr;
    ChooseQuestionPage* page = nullptr;
    std::vector<QuestionSlot*> slots;
};

// The entered slot is drawn above the others until the question is shown; each point counts as
// its fire-fly lands, one a second, and the next slot opens only when all three have landed.
TEST_F(QuestionBoardTest, EachPointCountsWhenItsFireFlyLandsAndTheNextSlotOpensAfterTheLast) {
    ASSERT_TRUE(slots[0]->CanGetIn());
    Tap(slots[0]->transform()->position());
    EXPECT_EQ(slots[0]->DrawOrderGroup()->sortingOrder(), QuestionSlot::RaisedSortingOrder);
    RunFor(2.7f);  // entered, shown and (with nothing to load) over
    EXPECT_EQ(slots[0]->DrawOrderGroup()->sortingOrder(), QuestionSlot::SortingOrder);
    for (int round = 0; round < 3; ++round) score->RoundResult(true);
    ASSERT_EQ(score->roundScore, 3);

    // The flights start 2 s after the question ended, one a second, each taking 0.8 s.
    RunFor(1.9f);
    EXPECT_EQ(score->score, 0) << "the first point is still in flight";
    EXPECT_TRUE(FireFly(0, 0)->activeSelf());
    RunFor(0.8f);
    EXPECT_EQ(score->score, 1);
    EXPECT_FALSE(FireFly(0, 0)->activeSelf()) << "a landed fire-fly goes";
    RunFor(0.7f);
    EXPECT_EQ(score->score, 1) << "the second point is still in flight";
    RunFor(0.3f);
    EXPECT_EQ(score->score, 2);
    EXPECT_FALSE(slots[1]->CanGetIn());
    RunFor(1.0f);
    EXPECT_EQ(score->score, 3);
    EXPECT_EQ(slots[0]->PointsLanded(), 3);
    EXPECT_FALSE(slots[1]->CanGetIn()) << "the tick comes first";
    RunFor(1.5f);
    EXPECT_TRUE(slots[1]->CanGetIn());
}

}  // namespace
}  // namespace TB::QL::Lesson::Challenge
