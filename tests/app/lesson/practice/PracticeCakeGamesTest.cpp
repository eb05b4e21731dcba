/*
 * Plays the cake minigames headless: pouring filling from pipings, feeding guests, dragging
 * bakeware into the oven slots and food into a bowl. The helpers build the pieces by hand, fill in
 * the fields the content would set, and hand the activity to Begin, which deals characters to
 * pieces made with id 0. Time moves only through Step, RunFor and the simulated pointer, so the
 * seconds in a test are measured against the game's own delays. Two results are checked
 * throughout: who got a right or wrong mark, read through Proficiency, and when the fixture's
 * finished flag turns true. The tables of wrong marks are static members of the activities and
 * outlive a test's objects, so tests that start no activity enter their group themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PracticeFixture.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/DecorationInstanceAsset.h"
#include "app/lesson/practice/DecorationLoader.h"
#include "app/lesson/practice/DecorationShape.h"
#include "app/lesson/practice/DragBakewareActivity.h"
#include "app/lesson/practice/DragFoodMaterialActivity.h"
#include "app/lesson/practice/Emptyware.h"
#include "app/lesson/practice/FeedingActivity.h"
#include "app/lesson/practice/FeedingCake.h"
#include "app/lesson/practice/Guest.h"
#include "app/lesson/practice/JamInstanceAsset.h"
#include "app/lesson/practice/JamLoader.h"
#include "app/lesson/practice/PipingActivity.h"
#include "app/lesson/practice/PipingCollision.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::testing {
namespace {

using namespace Practise;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class PipingGameTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        // The tests on single pieces start no activity, so nobody else would enter the characters
        // in this static table. Without the entry the bakeware would have no record to decide its
        // mark from.
        PipingActivity::dicCharMarkWrong.Enter(Group({1, 2, 3, 4, 5}));
    }

    // Bakeware of the character at `x` on the row y = -2, its zone 2 x 2, its filling rising
    // from local y 0 to 1.
    Bakeware* MakeBakeware(int id, float x) {
        // Both child objects and fullPos are in place before Initialize runs. The callback stores
        // the id instead of a count, so `full` tells which bakeware was reported and also shows a
        // second report of the same one.
        auto* go = engine::GameObject::Create("Bakeware_" + std::to_string(id));
        go->transform()->SetPosition({x, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* bakeware = go->AddComponent<Bakeware>();
        bakeware->fillingObj = engine::GameObject::Create("Filling", go->transform());
        bakeware->overflowObj = engine::GameObject::Create("Overflow", go->transform());
        bakeware->overflowObj->SetActive(false);
        bakeware->fullPos = {0, 1, 0};
        bakeware->Initialize(id, 0);
        bakeware->OnFillFull = [this, id] { full.push_back(id); };
        return bakeware;
    }

    // The nozzle hangs one unit under the piping. At rest on y = 2 it is at y = 1, well above a
    // bakeware zone that spans y -3 to -1, so a new piping touches nothing until it is dragged.
    // The closing Step gives the new components a frame before a test uses them.
    Piping* MakePiping(int id, float x) {
        auto* drag = DragOnTable("Piping_" + std::to_string(id), {x, 2, 0});
        auto* piping = drag->gameObject()->AddComponent<Piping>();
        piping->SetCharacter(id);
        auto* nozzle = engine::GameObject::Create("Nozzle", drag->transform());
        nozzle->transform()->SetLocalPosition({0, -1, 0});
        nozzle->AddComponent<PipingCollision>();
        Step();
        return piping;
    }

    std::vector<int> full;
};

// Another character's piping counts only after half a second over the bakeware; the bakeware's
// character then gets one wrong mark when it fills, else a right one; full is reported once.
TEST_F(PipingGameTest, AWrongPipingCountsAfterHalfASecondAndTheBakewareGivesOneMarkWhenFull) {
    struct Case {
        const char* what;
        float wrongSeconds;  // how long another character's piping is held over it first (0: never)
        int proficiency;
    };
    // The two wrong holds lie on either side of the half second: 0.3 s stays below it and still
    // ends in a right mark, 0.7 s passes it and ends in a wrong one. The 0 case makes no wrong
    // piping at all.
    for (const Case& c : {Case{"its own piping alone", 0, Right}, Case{"a wrong piping for 0.3 s", 0.3f, Right},
                          Case{"a wrong piping for 0.7 s", 0.7f, Wrong}}) {
        SCOPED_TRACE(c.what);
        // The cases run inside one test, so both characters go back to 500 each time. Otherwise
        // the mark of an earlier case would still stand in the next one's expectations.
        DataManagement::RuntimeDataManager::CurrentCharactersData()->characterDatas = {{1, 500, false, 0}, {2, 500, false, 0}};
        // Clearing first removes the wrong mark that an earlier case may have left for character
        // 1. Only then are the two characters of this test entered afresh.
        PipingActivity::dicCharMarkWrong.Clear();
        PipingActivity::dicCharMarkWrong.Enter(Group({1, 2}));
        full.clear();
        Bakeware* bakeware = MakeBakeware(1, 0);
        if (c.wrongSeconds > 0) {
            Piping* wrong = MakePiping(2, 4);
            HoldOver(wrong, {0, -2, 0}, c.wrongSeconds);
            EXPECT_FALSE(bakeware->isFull);
            // The wrong piping goes before the right one comes, so the filling that follows can
            // only be the work of the bakeware's own piping.
            engine::Destroy(wrong->gameObject());
        }
        // One hold of 1.2 s is enough to fill an empty bakeware, and the extra half second leaves
        // room for a second report, which ElementsAre(1) would show as an extra entry.
        HoldOver(MakePiping(1, -4), {0, -2, 0}, 1.2f);
        RunFor(0.5f);
        EXPECT_TRUE(bakeware->isFull);
        EXPECT_TRUE(bakeware->overflowObj->activeSelf());
        EXPECT_THAT(full, ElementsAre(1));
        EXPECT_EQ(Proficiency(1), c.proficiency);
        EXPECT_EQ(Proficiency(2), 500);
        // The next case puts a new bakeware at the same place. This one is destroyed and a frame
        // is run first, so two zones don't lie over each other.
        engine::Destroy(bakeware->gameObject());
        Step();
    }
}

// Splits the filling over two holds. The time already poured must survive the moment the piping is
// lifted, and the visible height must agree with that time in between.
TEST_F(PipingGameTest, FillingResumesWhereItStoppedWithTheFillingAtItsHeight) {
    Bakeware* bakeware = MakeBakeware(1, 0);
    Piping* own = MakePiping(1, -4);
    HoldOver(own, {0, -2, 0}, 0.4f);
    EXPECT_FALSE(bakeware->isFull);
    const float y = bakeware->fillingObj->transform()->localPosition().y;
    // The filling rises from local y 0 to fullPos.y, which is 1 here, so its height equals the
    // filled share of the time. Half of MAX_FILL_TIME would put it at 0.5. With another fullPos
    // the share would have to be multiplied by that height.
    EXPECT_NEAR(y, bakeware->fillTime / Bakeware::MAX_FILL_TIME, 1e-4f);
    // Shows that the first hold really poured a good part. Without this bound the height check
    // above would also pass for a bakeware that had received nothing, with 0 on both sides.
    EXPECT_GT(y, 0.3f);
    EXPECT_FALSE(own->GetComponentInChildren<PipingCollision>()->isFilling) << "lifting the piping stops the pouring";
    HoldOver(own, {0, -2, 0}, 0.5f);
    EXPECT_TRUE(bakeware->isFull) << "the second hold only needed the rest";
    EXPECT_THAT(full, ElementsAre(1));
}

class PipingActivityTest : public PipingGameTest {
protected:
    // Pieces are made with id 0 and get their characters in Begin, so a test must find partners
    // through GetPiping and not by index. The columns are x = -6 + 3i, which gives -6, -3, 0, 3
    // and 6. Zones two units wide then leave a gap of one unit between neighbours.
    PipingActivity* MakeGame(int bakewareCount, int pipingCount) {
        auto* go = engine::GameObject::Create("PipingGame");
        auto* game = go->AddComponent<PipingActivity>();
        for (int i = 0; i < bakewareCount; ++i) game->bakewares.emplace_back(MakeBakeware(0, -6.0f + 3.0f * static_cast<float>(i)));
        for (int i = 0; i < pipingCount; ++i) game->pipings.emplace_back(MakePiping(0, -6.0f + 3.0f * static_cast<float>(i)));
        // The two points matter for their heights: the pipings wait at y = 8 and come to rest at y
        // = 1.5. Both differ from the y = 2 at which MakePiping puts them, so the checks can tell
        // which point was used.
        auto* outside = engine::GameObject::Create("Outside");
        outside->transform()->SetPosition({0, 8, 0});
        auto* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({0, 1.5f, 0});
        game->pipingOutsidePoint = outside->transform();
        game->pipingTargetPoint = target->transform();
        return Begin(game);
    }
};

TEST_F(PipingActivityTest, PipingsDropToTheirPlaceEveryBakewareFillsFromItsOwnAndTheGameEndsASecondAfterTheLast) {
    PipingActivity* game = MakeGame(5, 5);
    EXPECT_THAT(Ids(game->Bakewares()), UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Ids(game->pipings), UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_FLOAT_EQ(game->pipings[4]->transform()->position().y, 8) << "the last piping has not started yet";
    // The pipings start one after another, so the wait has to cover the last one's start and its
    // whole drop. Dragging is tried only once CanInteract says the game is ready.
    RunFor(1.6f);
    EXPECT_TRUE(game->CanInteract());
    for (const auto& p : game->pipings) {
        EXPECT_FLOAT_EQ(p->transform()->position().y, 1.5f) << "at the target height";
        EXPECT_FLOAT_EQ(p->OrgPos().y, 1.5f) << "and it flies back there";
    }
    for (auto* bakeware : game->Bakewares()) {
        Piping* piping = game->GetPiping(*bakeware);
        ASSERT_NE(piping, nullptr);
        HoldOver(piping, bakeware->transform()->position(), 1.0f);
    }
    // The last bakeware fills before its hold of 1.0 s is over, so part of the closing second has
    // already gone by here. That is why another 0.7 s is enough to see the end.
    EXPECT_FALSE(finished);
    RunFor(0.7f);
    EXPECT_TRUE(finished);
    // The game empties the static table when it ends, so no marks are left over for a game played
    // after it.
    EXPECT_TRUE(PipingActivity::dicCharMarkWrong.Empty());
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Proficiency(id), Right) << id;
}

// Mended: bakeware whose character no piping carries would keep the game waiting for ever, and a
// game with no pieces at all ends at once.
TEST_F(PipingActivityTest, BakewareThatCanNeverFillDoesNotKeepTheGameWaitingAndNoPiecesEndItAtOnce) {
    // No time is run between Begin and the check: a game without pieces has to finish during its
    // start. The flag is then reset by hand, because the second game reports to the same fixture.
    MakeGame(0, 0);
    EXPECT_TRUE(finished);
    finished = false;
    PipingActivity* game = MakeGame(5, 2);
    RunFor(1.6f);
    // Five bakewares share two pipings, so GetPiping returns null for those whose character was
    // not dealt to a piping. They are skipped here and stay unfilled, and the end of the game must
    // not depend on them.
    for (auto* bakeware : game->Bakewares())
        if (Piping* piping = game->GetPiping(*bakeware)) HoldOver(piping, bakeware->transform()->position(), 1.0f);
    RunFor(1.2f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(HasLine("has no piping of its character; the game does not wait for it"));
}

class FeedingTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        // The pictures are written with their .svg ending but referred to without it, as in
        // "Practice/Cake_Pink". They have to exist before a cake or loader asks for them.
        WriteResource("Practice/Cake_Pink.svg", FaceSvg);
        WriteResource("Practice/Decoration.svg", FaceSvg);
    }

    // A guest of the character at `x` on the row y = -2, its zone 2 x 2.
    Guest* MakeGuest(int id, float x) {
        auto* go = engine::GameObject::Create("Guest_" + std::to_string(id));
        go->transform()->SetPosition({x, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* guest = go->AddComponent<Guest>();
        // The mouth is the guest's only child. A test below counts the children after a meal, so
        // another child added here would change the number it expects.
        guest->mouth = engine::GameObject::Create("Mouth", go->transform())->transform();
        guest->Initialize(id, 0);
        guest->OnFillFull = [this, id] { fed.push_back(id); };
        return guest;
    }

    // A cake of the character at `x` on y = 2; its draggable part is a child, as in the content.
    FeedingCake* MakeCake(int id, float x) {
        auto* go = engine::GameObject::Create("FeedingCake_" + std::to_string(id));
        go->transform()->SetPosition({x, 2, 0});
        auto* drag = DragOnTable("Draggable", {x, 2, 0});
        // The draggable part keeps its world position when it moves under the cake. A cake made at
        // x = 3 therefore has its part at {3, 2, 0}, the place the fly-back check expects it to
        // return to.
        drag->transform()->SetParent(go->transform(), true);
        auto* face = engine::GameObject::Create("Face", drag->transform())->AddComponent<engine::vector::SvgPicture>();
        auto* cake = go->AddComponent<FeedingCake>();
        // The cake's references are filled in before SetCharacter and before the first frame, so
        // neither of them meets a cake without its parts.
        cake->draggableCake = drag->gameObject();
        cake->tBDrag2D = drag;
        cake->cakeFacadeRender = face;
        cake->SetCharacter(id);
        Step();
        return cake;
    }

    std::vector<int> fed;
};

TEST_F(FeedingTest, AGuestEatsOnlyItsOwnCakeWrongCakesCountOnceAndFullIsReportedOnce) {
    Guest* guest = MakeGuest(1, 0);
    FeedingCake* wrong = MakeCake(2, 3);
    // The same wrong cake is offered twice, with half a second between for its flight home. The
    // mark belongs to the guest's character, 1, and the second attempt must not add another.
    Carry(wrong, {0, -2, 0});
    RunFor(0.5f);
    EXPECT_EQ(wrong->draggableCake->transform()->position(), engine::Vector3(3, 2, 0)) << "it flew back";
    Carry(wrong, {0, -2, 0});
    RunFor(0.5f);
    EXPECT_EQ(Proficiency(1), Wrong) << "one wrong mark for the guest's character";
    EXPECT_EQ(Proficiency(2), 500) << "none for the cake's";
    EXPECT_FALSE(guest->isFull);
    // The eaten cake is destroyed, so a plain pointer would dangle by the time it is checked. The
    // Ref turns false when its object goes, which lets the test ask whether the cake still exists.
    engine::Ref<FeedingCake> own(MakeCake(1, -3));
    Carry(own.get(), {0, -2, 0});
    EXPECT_TRUE(fed.empty()) << "eating takes its time";
    RunFor(0.8f);
    EXPECT_TRUE(guest->isFull);
    EXPECT_THAT(fed, ElementsAre(1));
    EXPECT_EQ(Proficiency(1), Wrong) << "no right mark after a wrong one";
    EXPECT_FALSE(own) << "the eaten cake is gone";
    EXPECT_EQ(guest->transform()->childCount(), 1) << "only the mouth: the eaten copy is gone too";
}

// The counterpart without a wrong cake: the guest's first meal is its own, so nothing stands in
// the way of the right mark.
TEST_F(FeedingTest, ARightCakeFirstGivesARightMark) {
    MakeGuest(1, 0);
    Carry(MakeCake(1, 3), {0, -2, 0});
    RunFor(0.8f);
    EXPECT_THAT(fed, ElementsAre(1));
    EXPECT_EQ(Proficiency(1), Right);
}

// The cakes of the feeding game show the jam face and the decorations their slots got earlier.
TEST_F(FeedingTest, TheCakesGetBackTheJamFaceAndDecorationsOfTheirSlots) {
    // The record is stored under a name, and the loader further down finds it by the same name.
    // The strings have to match exactly, or the loader would look at another record than the one
    // filled here.
    JamInstanceAsset::Find("Practice_1/JamCake_1").svgCakeFacde = engine::AssetRef::Resource("Practice/Cake_Pink");
    Core::DecorationInstance record;
    record.decorationShapeType = 2;
    record.decorationlocalPosition = {0.5f, 0.25f, 0};
    record.decorationlocalScale = {1, 1, 1};
    // Two equal records must give two decorations. The count of children below would show it if
    // duplicates were merged.
    DecorationInstanceAsset::Find("Practice_1/DecoratedCake_1").decorations = {record, record};

    FeedingCake* cake = MakeCake(1, 0);
    auto* jam = engine::GameObject::Create("JamLoader", cake->transform())->AddComponent<JamLoader>();
    jam->jamInstancesAsset = "Practice_1/JamCake_1";
    auto* loader = engine::GameObject::Create("DecorationLoader", cake->transform())->AddComponent<DecorationLoader>();
    loader->decorationInstancesAsset = "Practice_1/DecoratedCake_1";
    auto* templ = engine::GameObject::Create("Template", cake->transform());
    templ->AddComponent<DecorationShape>()->decorationShapes = {engine::AssetRef::Resource("Practice/Decoration")};
    // The template is switched off so that it doesn't show up as a decoration itself. Copies have
    // to be switched on by the loader, which the last check of this test confirms.
    templ->SetActive(false);
    loader->decorationShapePrefab = templ;
    loader->decorationsRoot = engine::GameObject::Create("Root", cake->transform())->transform();
    jam->LoadJam();
    loader->LoadDecoration();
    Step();
    Step();
    auto* renderer = cake->cakeFacadeRender->GetComponent<engine::vector::VectorRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->vectorGraphics(), engine::vector::VectorGraphicCache::Find("Practice/Cake_Pink"));
    ASSERT_EQ(loader->decorationsRoot->childCount(), 2);
    auto* first = loader->decorationsRoot->GetChild(0);
    EXPECT_EQ(first->localPosition(), engine::Vector3(0.5f, 0.25f, 0));
    EXPECT_EQ(first->GetComponent<DecorationShape>()->shapeType, 2);
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

class FeedingActivityTest : public FeedingTest {
protected:
    // CharGroupIndexFrom counts from 0 within the group. With 3 and two cakes the round covers
    // indexes 3 and 4, which in the group 1 to 5 are the characters 4 and 5.
    FeedingActivity* MakeGame(int from, int cakeCount, int guestCount, bool lastRound = false) {
        auto* go = engine::GameObject::Create("FeedingGame");
        auto* game = go->AddComponent<FeedingActivity>();
        game->CharGroupIndexFrom = from;
        game->isLastRound = lastRound;
        for (int i = 0; i < cakeCount; ++i) game->cakes.emplace_back(MakeCake(0, -6.0f + 3.0f * static_cast<float>(i)));
        for (int i = 0; i < guestCount; ++i) game->guests.emplace_back(MakeGuest(0, -6.0f + 3.0f * static_cast<float>(i)));
        return Begin(game);
    }
};

TEST_F(FeedingActivityTest, ARoundDealsItsRangeAndARangePastTheGroupIsAnErrorThatDealsNothing) {
    std::vector<std::string> errors;
    const int sink = engine::Debug::AddSink([&](engine::LogType type, const std::string& message) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    // Three cakes from index 3 would need indexes 3, 4 and 5, but a group of five ends at 4. The
    // round deals nothing, and the cakes keep the id 0 they were made with.
    FeedingActivity* bad = MakeGame(3, 3, 3);
    EXPECT_THAT(errors, ElementsAre("CharGroupIndexFrom is wrong!"));
    for (const auto& cake : bad->cakes) EXPECT_EQ(cake->charID, 0);
    EXPECT_TRUE(finished) << "mended: nothing to feed ends the round instead of keeping it waiting";
    // The sink writes into the local vector by reference, so it must be gone before that vector
    // is. Removing it here also keeps errors of the second game out of the list.
    engine::Debug::RemoveSink(sink);
    // The pieces of the failed round stand where the next game puts its own. Left in place, the
    // old guests would lie under the new ones and could catch the carried cakes.
    for (const auto& cake : bad->cakes) engine::Destroy(cake->gameObject());
    for (auto* guest : bad->Guests()) engine::Destroy(guest->gameObject());
    Step();

    finished = false;
    FeedingActivity* game = MakeGame(3, 2, 2);
    EXPECT_THAT(Ids(game->cakes), UnorderedElementsAre(4, 5));
    EXPECT_THAT(Ids(game->Guests()), UnorderedElementsAre(4, 5));
    RunFor(1.5f);
    EXPECT_TRUE(game->CanInteract());
    for (auto* guest : game->Guests()) Carry(game->GetCorrectCake(*guest), guest->transform()->position());
    RunFor(1.0f);
    EXPECT_TRUE(HasLine("every guest is fed"));
    EXPECT_FALSE(finished) << "not the last round: the background changes first";
    RunFor(1.5f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Proficiency(4), Right);
    EXPECT_EQ(Proficiency(5), Right);
}

TEST_F(FeedingActivityTest, OnTheLastRoundTheGuestsStayWhenTheGameIsSwitchedOff) {
    // Both games differ only in the last-round flag, so a guest that stays must owe it to that
    // flag. The cakes go in the last round too, since only the guests are needed afterwards.
    FeedingActivity* game = MakeGame(0, 2, 2, true);
    game->ToggleEnable(false);
    for (auto* guest : game->Guests()) EXPECT_TRUE(guest->gameObject()->activeSelf());
    for (const auto& cake : game->cakes) EXPECT_FALSE(cake->gameObject()->activeSelf());
    FeedingActivity* other = MakeGame(0, 2, 2, false);
    other->ToggleEnable(false);
    for (auto* guest : other->Guests()) EXPECT_FALSE(guest->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Lesson::testing

namespace TB::QL::Lesson::testing {
namespace {

using namespace Practise;

// The oven game with three bakeware (their drag items on their own objects) and three slots,
// slot i taking bakeware i only.
class DragBakewareTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        game = engine::GameObject::Create("BakewareGame")->AddComponent<DragBakewareActivity>();
        // The root of the slots is created before the loop, because each slot is made as its
        // child. Hiding this one object at the end of the game therefore hides the slots together.
        game->emptywaresRoot = engine::GameObject::Create("Slots");
        game->bakeingRoot = engine::GameObject::Create("Baking");
        for (int i = 0; i < 3; ++i) {
            auto* drag = DragOnTable("Bakeware_" + std::to_string(i + 1), {-4.0f + 4.0f * static_cast<float>(i), -3, 0});
            auto* item = drag->gameObject()->AddComponent<LessonDragItem>();
            game->bakewares.emplace_back(drag->gameObject()->AddComponent<Bakeware>());
            auto* slot = engine::GameObject::Create("Slot_" + std::to_string(i + 1), game->emptywaresRoot->transform());
            slot->transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(i), 3, 0});
            slot->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            auto* area = slot->AddComponent<LessonAttachArea>();
            // The slot accepts a single item, the bakeware of the same index. This fits the
            // characters because the activity deals bakeware and markers in the same order, 1, 2,
            // 3.
            area->SetAllowItems({item}, 1);
            area->attachPoint = slot->transform();
            game->areas.emplace_back(area);
            game->emptywares.emplace_back(engine::GameObject::Create("Marker", slot->transform())->AddComponent<Emptyware>());
        }
        Begin(game);
        Step();
    }

    // The marker sits on its slot without an offset, so its position is the slot's centre. An id
    // that was not dealt gives a default vector here and a null from BakewareOf, so callers should
    // keep to 1, 2 and 3.
    engine::Vector3 SlotOf(int id) const {
        for (auto* marker : game->Emptywares())
            if (marker->charID == id) return marker->transform()->position();
        return {};
    }
    Bakeware* BakewareOf(int id) const {
        for (const auto& b : game->bakewares)
            if (b->charID == id) return b.get();
        return nullptr;
    }

    DragBakewareActivity* game = nullptr;
};

TEST_F(DragBakewareTest, AWrongSlotCountsOnceForItsCharacterWhoThenGetsNoRightMarkAndTheOvenClosesAtTheEnd) {
    EXPECT_THAT(Ids(game->bakewares), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(game->Emptywares()), ElementsAre(1, 2, 3));
    const engine::Vector3 home = BakewareOf(1)->transform()->position();
    // Bakeware 1 is dropped on the slot of character 2 twice, and the second after each drop lets
    // it fly home before it is picked up again. Character 1, who was dragged, must stay at 500.
    for (int twice = 0; twice < 2; ++twice) {
        Carry(BakewareOf(1), SlotOf(2));
        RunFor(1.0f);
    }
    EXPECT_EQ(Proficiency(2), Wrong) << "one wrong mark, for the slot's character";
    EXPECT_EQ(Proficiency(1), 500);
    EXPECT_EQ(BakewareOf(1)->transform()->position(), home) << "it flew back";
    for (int id : {2, 1, 3}) {
        Carry(BakewareOf(id), SlotOf(id));
        RunFor(1.0f);
    }
    EXPECT_EQ(Proficiency(2), Wrong) << "no right mark after the wrong one";
    EXPECT_EQ(Proficiency(1), Right);
    EXPECT_EQ(Proficiency(3), Right);
    RunFor(4.0f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(DragBakewareActivity::dicCharMarkWrong.Empty());
    EXPECT_FALSE(game->emptywaresRoot->activeSelf());
    EXPECT_TRUE(game->bakeingRoot->activeSelf());
}

// The food game: four food materials, the bubble's character the third of the group; only the
// bowl takes the piece of that character.
class DragFoodMaterialTest : public PracticeTest {
protected:
    DragFoodMaterialActivity* MakeGame() {
        auto* game = engine::GameObject::Create("FoodGame")->AddComponent<DragFoodMaterialActivity>();
        // The index counts from 0, so 2 selects the third character of the group, the one with ID
        // 3.
        game->characterGroupIndex = 2;
        std::vector<LessonDragItem*> items;
        for (int i = 0; i < 4; ++i) {
            auto* drag = DragOnTable("Food_" + std::to_string(i + 1), {-6.0f + 4.0f * static_cast<float>(i), -3, 0});
            items.push_back(drag->gameObject()->AddComponent<LessonDragItem>());
            game->foodMaterials.emplace_back(drag->gameObject()->AddComponent<FoodMaterial>());
        }
        auto* bowl = engine::GameObject::Create("Bowl");
        bowl->transform()->SetPosition({0, 3, 0});
        bowl->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* area = bowl->AddComponent<LessonAttachArea>();
        // The bowl takes only the first piece. That works because the game deals the bubble's
        // character to foodMaterials[0], whatever its place in the group, and the others to the
        // pieces after it.
        area->SetAllowItems({items[0]}, 1);
        area->attachPoint = bowl->transform();
        game->areas.emplace_back(area);
        game->SetJamItems({items[1], items[2], items[3]});
        game->puffJamItem = false;
        Begin(game);
        RunFor(1.0f);  // the pieces slide in
        return game;
    }
};

TEST_F(DragFoodMaterialTest, TheBubblesCharacterIsAlwaysDealtAndOnlyItIsMarkedOnce) {
    DragFoodMaterialActivity* game = MakeGame();
    EXPECT_THAT(Ids(game->foodMaterials), ElementsAre(3, 1, 2, 4)) << "the right piece first, then the first other characters in order";
    EXPECT_EQ(game->CorrectCharacter().ID, 3);
    // Pieces 1 and 2 carry the characters 1 and 2. Two different wrong pieces still add up to one
    // wrong mark, and it goes to character 3, who was asked for.
    for (int k : {1, 2}) {
        Carry(game->foodMaterials[static_cast<std::size_t>(k)].get(), {0, 3, 0});
        RunFor(1.0f);
    }
    EXPECT_EQ(Proficiency(3), Wrong) << "one wrong mark, for the bubble's character";
    EXPECT_EQ(Proficiency(1), 500);
    EXPECT_EQ(Proficiency(2), 500);
    Carry(game->foodMaterials[0].get(), {0, 3, 0});
    RunFor(4.0f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Proficiency(3), Wrong) << "no right mark after the wrong one";
    for (const auto& food : game->foodMaterials) EXPECT_FALSE(food->gameObject()->activeSelf());
}

TEST_F(DragFoodMaterialTest, TheRightPieceFirstGivesOneRightMark) {
    DragFoodMaterialActivity* game = MakeGame();
    Carry(game->foodMaterials[0].get(), {0, 3, 0});
    RunFor(4.0f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Proficiency(3), Right);
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
