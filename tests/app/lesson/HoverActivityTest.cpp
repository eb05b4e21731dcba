#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/activities/HintBoard.h"
#include "app/lesson/activities/HoverActivity.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// Writes down when a chain starts it, and reports at once.
class HoverProbe : public Core::FinishListener {
public:
    std::vector<float>* starts = nullptr;
    void StartInteract(FinishCallback callback) override {
        if (starts) starts->push_back(engine::Time::time());
        DoMyInteractFinish();
        if (callback) callback(this);
    }
    ENGINE_DERIVED_FIELDS(Core::FinishListener)
};

class HoverActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        activity = engine::GameObject::Create("Hover")->AddComponent<HoverActivity>();
        activity->rewardType = LessonUtils::RewardFXType::Middle;
        activity->HideItemAfterFinish = false;
    }

    HoverItem* Item(const std::string& name, Vector3 at) { return DragOnTable(name, at)->gameObject()->AddComponent<HoverItem>(); }

    HoverArea* Area(const std::string& name, Vector3 at, std::vector<HoverItem*> allowed) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
        auto* area = go->AddComponent<HoverArea>();
        for (auto* item : allowed) area->allowedItems.push_back(item);
        activity->areas.push_back(area);
        return area;
    }

    HoverProbe* Probe(const std::string& name) {
        auto* probe = engine::GameObject::Create(name)->AddComponent<HoverProbe>();
        probe->starts = &starts;
        return probe;
    }

    void Start() {
        activity->InitializeActivity();
        activity->ToggleEnable(true);
        activity->StartActivity({});
        Step();
    }

    // Picks the item up at `from` and holds it at `to` (the finger stays down).
    void HoldAt(Vector3 from, Vector3 to) {
        Down(0, from);
        Step();
        Move(0, to);
        Step();
        Step();
    }

    bool Finished() const { return static_cast<const Core::Activity*>(activity)->State() == Core::Activity::ActivityState::Finished; }

    HoverActivity* activity = nullptr;
    std::vector<float> starts;
};

// Held over its area at fill speed 0.5, the area fills in 2 s; the behaviours at their
// thresholds fire once each, lowest first even when the content lists them out of order, and the
// full area ends the activity (without the smoke, at once with its reward).
TEST_F(HoverActivityTest, AnAreaFillsAtTheItemsSpeedFiresItsThresholdsInOrderOnceAndEndsTheActivity) {
    auto* item = Item("Bee", {-4, -3, 0});
    auto* area = Area("Flower", {3, 3, 0}, {item});
    std::vector<float> late, early;
    auto* at08 = Probe("at0.8");
    at08->starts = &late;
    auto* at05 = Probe("at0.5");
    at05->starts = &early;
    area->progressBehaviors.push_back({false, 0.8f, {at08}});
    area->progressBehaviors.push_back({false, 0.5f, {at05}});
    Start();
    HoldAt({-4, -3, 0}, {3, 3, 0});
    EXPECT_EQ(item->TheHoverState(), HoverItem::HoverState::Hovering);
    const float began = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return !early.empty(); }, 3.0f));
    EXPECT_NEAR(early[0] - began, 1.0f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return area->IsFull(); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - began, 2.0f, 0.05f);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_LT(early[0], late[0]);
    RunFor(0.5f);
    EXPECT_EQ(early.size(), 1u);
    EXPECT_NEAR(area->Percent, 1.0f, 0.02f) << "a full area takes no more";
    Up(0);
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 2.0f));
}

// Two areas take the same item and both lie under it: only the first fills. Over a full area the
// item is only dragging; let go, the filling stops where it was.
TEST_F(HoverActivityTest, OnlyTheFirstAcceptingAreaFillsAndAFullAreaIsNoTarget) {
    auto* item = Item("Bee", {-4, -3, 0});
    auto* first = Area("First", {3, 3, 0}, {item});
    auto* second = Area("Second", {3.5f, 3, 0}, {item});
    Start();
    HoldAt({-4, -3, 0}, {3.2f, 3, 0});
    RunFor(1.0f);
    EXPECT_GT(first->Percent, 0.45f);
    EXPECT_EQ(second->Percent, 0.0f);
    Up(0);
    Step();
    const float stopped = first->Percent;
    RunFor(1.0f);
    EXPECT_EQ(first->Percent, stopped) << "the drop cleared the target";
    RunFor(1.0f);
    // Fill the first, then drag over both again: the full one is no target, the second fills.
    HoldAt(item->Drag()->transform()->position(), {3.2f, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return first->IsFull(); }, 3.0f));
    Move(0, {3.3f, 3, 0});
    Step();
    Step();
    EXPECT_EQ(activity->TargetArea(), second);
    Move(0, {-6, -6, 0});
    Step();
    Step();
    EXPECT_EQ(item->TheHoverState(), HoverItem::HoverState::Draging);
    Up(0);
    EXPECT_FALSE(Finished());
}

// With the smoke the items vanish after the last area is full, and the activity ends later.
TEST_F(HoverActivityTest, HidingInSmokeTakesTheItemsAwayBeforeTheFinish) {
    activity->HideItemAfterFinish = true;
    auto* item = Item("Bee", {-4, -3, 0});
    auto* area = Area("Flower", {3, 3, 0}, {item});
    Start();
    HoldAt({-4, -3, 0}, {3, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return area->IsFull(); }, 4.0f));
    Up(0);
    RunFor(1.5f);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(Finished());
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 3.0f));
}

// The hint board: a bracketed word with an icon is drawn by the first slot one character step
// right of the text and becomes two tabs; a word without an icon stays text; a second user
// cannot take or hide the board while the first holds it, and taps go to the holder.
class BoardUser : public IHintBoardUser {
public:
    explicit BoardUser(std::string text) : text(std::move(text)) {}
    std::string GetText() override { return text; }
    void DoTapBehaviour() override { ++taps; }
    std::string text;
    int taps = 0;
};

TEST_F(HoverActivityTest, TheHintBoardDrawsKnownBracketedWordsAsIconsAndServesOneHolder) {
    engine::vector::VectorGraphicCache::Register("Icons/Apple", engine::vector::VectorGraphic::FromMesh("Icons/Apple", engine::Mesh()));
    auto* go = engine::GameObject::Create("Board");
    auto* visual = engine::GameObject::Create("Visual", go->transform());
    visual->transform()->SetLocalPosition({0, -4, 0});
    auto* text = engine::GameObject::Create("Text", visual->transform());
    text->transform()->SetLocalPosition({-2, 0, 0});
    auto* mesh = text->AddComponent<engine::TextMesh>();
    auto* tap = Tappable("BoardTap", {0, 4, 0});
    tap->transform()->SetParent(visual->transform(), true);
    auto* board = go->AddComponent<HintBoard>();
    board->visual = visual->transform();
    board->textRender = mesh;
    board->tapChecker = tap->GetComponent<Core::TapChecker>();
    board->icons.push_back({"[苹果]", engine::AssetRef::Resource("Icons/Apple")});
    for (int i = 0; i < 2; ++i) {
        auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), visual->transform());
        slot->transform()->SetLocalPosition({0, 0.5f, -0.1f});
        board->iconRenders.push_back(slot->AddComponent<engine::vector::VectorRenderer>());
    }
    board->Initialize();
    EXPECT_NEAR(visual->transform()->localPosition().y, 4.0f, 1e-4f) << "hidden above";

    BoardUser first("[苹果]很甜，[香蕉]也甜"), second("other");
    board->Show(&first);
    RunFor(0.6f);
    EXPECT_NEAR(visual->transform()->localPosition().y, -4.0f, 1e-4f);
    EXPECT_EQ(mesh->text(), "\t\t很甜，[香蕉]也甜");
    EXPECT_EQ(board->UsedIconCount(), 1);
    const auto* slot = board->iconRenders[0].get();
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_NEAR(slot->transform()->localPosition().x, -2.0f + 0.8f, 1e-4f);
    EXPECT_NEAR(slot->transform()->localPosition().y, 0.5f, 1e-4f);
    EXPECT_FALSE(board->iconRenders[1]->gameObject()->activeSelf());

    board->Show(&second);
    board->Hide(&second);
    EXPECT_EQ(board->CurrentUser(), &first);
    EXPECT_EQ(mesh->text(), "\t\t很甜，[香蕉]也甜");
    Tap(tap->transform()->position());
    EXPECT_EQ(first.taps, 1);
    board->Hide(&first);
    RunFor(0.6f);
    EXPECT_NEAR(visual->transform()->localPosition().y, 4.0f, 1e-4f);
    EXPECT_EQ(board->CurrentUser(), nullptr);
    EXPECT_EQ(HintBoard::FindIconMatches("a[苹果]b[x][香蕉]").size(), 2u);
    EXPECT_EQ(HintBoard::FindIconMatches("a[苹果]b[x][香蕉]")[1].index, 9);
}

}  // namespace
}  // namespace TB::QL::Lesson
