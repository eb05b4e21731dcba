#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/activities/DragMatchManager.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// Three cards over two drop areas, on a table the fingers drag over.
class DragMatchTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        manager = engine::GameObject::Create("Match")->AddComponent<DragMatchManager>();
        for (int i = 0; i < 3; ++i) Card("Card" + std::to_string(i), {-4.0f + 4.0f * i, -3, 0});
        for (int i = 0; i < 2; ++i) Area("Area" + std::to_string(i), {-3.0f + 6.0f * i, 3, 0});
        manager->OnCorrectMatch.Add([this](DragMatchManager::Drag* d, engine::Collider2D* area) {
            heard.push_back(d->gameObject()->name() + " in " + area->gameObject()->name());
        });
        manager->OnDragEnd.Add([this](DragMatchManager::Drag* d) { heard.push_back(d->gameObject()->name() + " back"); });
        manager->OnAllDone.Add([this] { heard.push_back("all done"); });
    }

    void Card(const std::string& name, Vector3 at) { manager->DragList.push_back(DragOnTable(name, at)); }

    void Area(const std::string& name, Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* collider = go->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({3, 3});
        manager->DropAreaList.push_back(collider);
        auto* attach = engine::GameObject::Create(name + "Point", go->transform());
        attach->transform()->SetLocalPosition({0, 0.5f, 0});
        manager->AttachToPos.push_back(attach->transform());
    }

    // A drag, then time for the flight.
    void DragTo(Vector3 from, Vector3 to) {
        KitTest::DragTo(from, to);
        RunFor(1.0f);
    }

    Vector3 At(int card) const { return manager->DragList[static_cast<std::size_t>(card)]->transform()->position(); }

    DragMatchManager* manager = nullptr;
};

// Answers 0, -1, 1: two matches are missing; the jam card and a card on another's area go back
// where they were; each card that reaches its own area stays under its attach point, cannot be
// picked up again, and the second match is the last.
TEST_F(DragMatchTest, CardsPairWithTheirOwnAreasOnlyAndAllDoneFollowsTheLastMatch) {
    manager->Setup({0, -1, 1});
    Step();
    EXPECT_EQ(manager->CorrectAnswerNum(), 2);

    DragTo(At(1), {-3, 3, 0});
    EXPECT_NEAR(At(1).x, 0.0f, 1e-3f);
    EXPECT_NEAR(At(1).y, -3.0f, 1e-3f);
    DragTo(At(0), {3, 3, 0});
    EXPECT_NEAR(At(0).x, -4.0f, 1e-3f) << "on the other card's area";
    EXPECT_EQ(heard, (std::vector<std::string>{"Card1 back", "Card0 back"}));

    DragTo(At(0), {-3, 3, 0});
    EXPECT_NEAR(At(0).y, 3.5f, 1e-3f) << "at the attach point";
    EXPECT_EQ(manager->DragList[0]->transform()->parent(), manager->AttachToPos[0].get());
    DragTo(At(0), {4, -3, 0});
    EXPECT_NEAR(At(0).y, 3.5f, 1e-3f) << "a matched card stays";
    EXPECT_EQ(manager->CorrectAnswerNum(), 1);

    DragTo(At(2), {3, 3, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"Card1 back", "Card0 back", "Card0 in Area0", "Card2 in Area1", "all done"}));
    EXPECT_EQ(manager->CorrectAnswerNum(), 0);
}

// A flight lasts its 2D distance over 30 plus a fifth of a second; an answer naming an area the
// manager lacks is taken as belonging nowhere, so the others can still complete it.
TEST_F(DragMatchTest, FlightsLastDistanceOverThirtyPlusAFifthAndABadAnswerBelongsNowhere) {
    EXPECT_NEAR(DragMatchManager::FlightTime(3.0f), 0.3f, 1e-6f);
    EXPECT_NEAR(DragMatchManager::FlightTime(0.0f), 0.2f, 1e-6f);
    manager->Setup({0, 7, 1});
    Step();
    EXPECT_EQ(manager->CorrectAnswerNum(), 2);
    DragTo(At(0), {-3, 3, 0});
    DragTo(At(2), {3, 3, 0});
    EXPECT_EQ(heard.back(), "all done");
}

}  // namespace
}  // namespace TB::QL::Lesson
