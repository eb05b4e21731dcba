#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "PracticeFixture.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/Decoration.h"
#include "app/lesson/practice/DecorationShape.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamInstanceAsset.h"
#include "app/lesson/practice/JamLoader.h"
#include "app/lesson/practice/JamPiping.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/lesson/practice/JamShape.h"
#include "app/lesson/practice/JamSpawer.h"
#include "app/lesson/practice/InjectCharacters.h"
#include "app/lesson/practice/PracticeMarks.h"
#include "engine/core/Random.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::testing {
namespace {

using namespace Practise;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class JamGameTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        for (const char* name : {"Default", "Green", "Blue", "Yellow", "Red", "Pink"})
            WriteResource(std::string("Practice/Cake_") + name + ".svg", FaceSvg);
        JamActivity::dicCharMarkWrong.Enter(Group({1, 2, 3, 4, 5}));
    }

    // A cake of the character at `x` on the cake row, its zone 2 x 2, keeping its face in `slot`.
    Cake* MakeCake(int id, float x, const std::string& slot = "") {
        auto* go = engine::GameObject::Create("Cake_" + std::to_string(id));
        go->transform()->SetPosition({x, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* face = engine::GameObject::Create("Face", go->transform())->AddComponent<engine::vector::SvgPicture>();
        auto* cake = go->AddComponent<Cake>();
        for (const char* name : {"Default", "Green", "Blue", "Yellow", "Red", "Pink"})
            cake->colorCakeAssets.push_back(engine::AssetRef::Resource(std::string("Practice/Cake_") + name));
        cake->cakeFacadeRender = face;
        cake->Initialize(id, 0);
        go->AddComponent<JamArea>()->jamInstancesAsset = slot;
        cake->OnFillFull = [this, id] { full.push_back(id); };
        return cake;
    }

    // A piping of the character dragged by a finger, its nozzle a unit under its middle.
    JamPiping* MakePiping(int id, float x, eJamColor colour = eJamColor::Red) {
        auto* drag = DragOnTable("Piping_" + std::to_string(id), {x, 2, 0});
        auto* piping = drag->gameObject()->AddComponent<JamPiping>();
        piping->jamColor = colour;
        piping->SetCharacter(id);
        auto* nozzle = engine::GameObject::Create("Spawer", drag->transform());
        nozzle->transform()->SetLocalPosition({0, -1, 0});
        nozzle->AddComponent<JamPipingCollision>();
        Step();  // its drag takes fingers from its first frame on
        return piping;
    }

    std::vector<int> full;
};

// A cake fills only from the dragged piping of its own character and reports full once; any other
// piping touching it first turns its mark to one wrong mark (none for the piping's character), and
// its own piping touching it while not dragged counts as a wrong touch too.
TEST_F(JamGameTest, ACakeFillsOnlyFromItsOwnDraggedPipingAndGivesOneMark) {
    struct Case {
        const char* what;
        std::vector<int> pipingsFirst;  // characters of the pipings held over the cake before its own
        int proficiency;
    };
    for (const Case& c : {Case{"its own piping alone", {}, Right}, Case{"a wrong piping first", {2}, Wrong},
                          Case{"two wrong pipings first", {2, 3}, Wrong}}) {
        SCOPED_TRACE(c.what);
        DataManagement::RuntimeDataManager::CurrentCharactersData()->characterDatas = {{1, 500, false, 0}, {2, 500, false, 0}, {3, 500, false, 0}};
        JamActivity::dicCharMarkWrong.Clear();
        JamActivity::dicCharMarkWrong.Enter(Group({1, 2, 3}));
        full.clear();
        Cake* cake = MakeCake(1, 0);
        for (int other : c.pipingsFirst) {
            auto* wrong = MakePiping(other, 4);
            HoldOver(wrong, {0, -2, 0}, 1.5f);
            EXPECT_FALSE(cake->isFull) << "another character's piping never fills it";
            engine::Destroy(wrong->gameObject());
        }
        auto* own = MakePiping(1, -4, eJamColor::Green);
        HoldOver(own, {0, -2, 0}, 1.3f);
        RunFor(1.0f);
        EXPECT_TRUE(cake->isFull);
        EXPECT_THAT(full, ElementsAre(1)) << "full is reported once";
        EXPECT_EQ(Proficiency(1), c.proficiency);
        EXPECT_EQ(Proficiency(2), 500) << "a wrong piping marks the cake's character, not its own";
        EXPECT_EQ(cake->jamColor, eJamColor::Green);
        engine::Destroy(cake->gameObject());
        engine::Destroy(own->gameObject());
        Step();
    }
}

TEST_F(JamGameTest, ItsOwnPipingFlyingBackUntouchedCountsWrongAndDoesNotFill) {
    Cake* cake = MakeCake(1, 0);
    auto* own = MakePiping(1, -4);
    // Not dragged: put straight over the cake, as a piping flying home would pass it.
    own->transform()->SetPosition({0, -1, 0});
    RunFor(1.5f);
    EXPECT_FALSE(cake->isFull);
    EXPECT_TRUE(JamActivity::dicCharMarkWrong.IsMarked(1));
}

TEST_F(JamGameTest, ThePouringStopsWhenTheCakeIsFullOrThePipingLeaves) {
    MakeCake(1, 0);
    auto* own = MakePiping(1, -4);
    HoldOver(own, {0, -2, 0}, 0.3f);  // let go before it is full
    EXPECT_EQ(Count(JamPipingCollision::PourSound), 0) << "the test's hub does not know the sound; nothing plays";
    auto* nozzle = own->GetComponentInChildren<JamPipingCollision>();
    EXPECT_FALSE(nozzle->isFilling) << "leaving the cake stops the pouring";
    HoldOver(own, {0, -2, 0}, 1.3f);
    EXPECT_FALSE(nozzle->isFilling) << "a full cake stops the pouring";
}

// The filled face is kept in the cake slot's record, and a cake of a later game with a loader of
// that slot shows it.
TEST_F(JamGameTest, TheJamFaceIsCarriedOverToTheCakesOfLaterGames) {
    MakeCake(1, 0, "Practice_1/JamCake_1");
    HoldOver(MakePiping(1, -4, eJamColor::Pink), {0, -2, 0}, 1.3f);
    EXPECT_EQ(JamInstanceAsset::Find("Practice_1/JamCake_1").svgCakeFacde.path, "Practice/Cake_Pink");
    EXPECT_TRUE(JamInstanceAsset::Find("Practice_1/JamCake_2").svgCakeFacde.empty()) << "every slot has its own record";

    auto* later = engine::GameObject::Create("DecoratedCake");
    auto* face = engine::GameObject::Create("Face", later->transform())->AddComponent<engine::vector::SvgPicture>();
    auto* decorated = later->AddComponent<DecoratedCake>();
    decorated->cakeFacadeRender = face;
    auto* loader = engine::GameObject::Create("JamLoader", later->transform())->AddComponent<JamLoader>();
    loader->jamInstancesAsset = "Practice_1/JamCake_1";
    loader->LoadJam();
    auto* renderer = face->GetComponent<engine::vector::VectorRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->vectorGraphics(), engine::vector::VectorGraphicCache::Find("Practice/Cake_Pink"));
}

class JamActivityTest : public JamGameTest {
protected:
    JamActivity* MakeGame(int cakeCount, int pipingCount) {
        auto* go = engine::GameObject::Create("JamGame");
        auto* game = go->AddComponent<JamActivity>();
        for (int i = 0; i < cakeCount; ++i) game->cakes.emplace_back(MakeCake(0, -6.0f + 3.0f * static_cast<float>(i)));
        for (int i = 0; i < pipingCount; ++i) game->pipings.emplace_back(MakePiping(0, -6.0f + 3.0f * static_cast<float>(i)));
        return Begin(game);
    }
};

TEST_F(JamActivityTest, PipingsGetTheGroupInAShuffledOrderCakesInGroupOrderAndTheGameEndsASecondAfterTheLast) {
    JamActivity* game = MakeGame(5, 5);
    EXPECT_THAT(Ids(game->Cakes()), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Ids(game->pipings), UnorderedElementsAre(1, 2, 3, 4, 5));
    RunFor(1.6f);
    EXPECT_TRUE(game->CanInteract());
    for (auto* cake : game->Cakes()) {
        auto* piping = dynamic_cast<JamPiping*>(game->GetPiping(*cake));
        ASSERT_NE(piping, nullptr);
        HoldOver(piping, cake->transform()->position(), 1.1f);  // full after a second, then lifted and let go
    }
    EXPECT_FALSE(finished) << "it waits a second after the last cake";
    RunFor(0.5f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(JamActivity::dicCharMarkWrong.Empty()) << "the wrong-marks go with the game";
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Proficiency(id), Right) << id;
}

// Mended: a cake whose character no piping carries could never fill and kept the game waiting for
// ever; the game leaves it out. A game with no pieces at all ends at once instead of failing.
TEST_F(JamActivityTest, CakesThatCanNeverFillDoNotKeepTheGameWaitingAndNoPiecesEndItAtOnce) {
    MakeGame(0, 0);
    EXPECT_TRUE(finished) << "no pieces";

    finished = false;
    JamActivity* game = MakeGame(5, 3);  // the pipings carry three of the five characters
    RunFor(1.6f);
    for (auto* cake : game->Cakes())
        if (auto* piping = dynamic_cast<JamPiping*>(game->GetPiping(*cake))) HoldOver(piping, cake->transform()->position(), 1.3f);
    RunFor(1.5f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(HasLine("has no piping of its character; the game does not wait for it"));
}

// The practice shuffle deals every order of three pieces about equally often: from the last
// position down, each swapped with a uniformly drawn one at or before it.
TEST(PracticeShuffleTest, DealsEveryOrderAboutEquallyOften) {
    engine::Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {1, 2, 3};
        Shuffle(list);
        ++seen[list];
    }
    EXPECT_EQ(seen.size(), 6u) << "the unshuffled order and every other one can come";
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
    std::vector<int> empty;
    Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

class DecoratingTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        WriteResource("Practice/Decoration.svg", FaceSvg);
        auto* go = engine::GameObject::Create("DecoratedCake");
        go->transform()->SetPosition({0, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        cake = go->AddComponent<DecoratedCake>();
        cake->Initialize(1, 0);
        cake->decorationInstanceAsset = "Practice_1/DecoratedCake_1";
        auto* templ = engine::GameObject::Create("Template", go->transform());
        templ->AddComponent<DecorationShape>()->decorationShapes = {engine::AssetRef::Resource("Practice/Decoration")};
        templ->SetActive(false);
        cake->decorationPrefab = templ;
        cake->decortaionRoot = engine::GameObject::Create("Root", go->transform())->transform();
        for (int i = 0; i < 4; ++i) {
            auto* pose = engine::GameObject::Create("Pose", go->transform());
            pose->transform()->SetLocalPosition({-0.5f + 0.5f * static_cast<float>(i), 0.5f, 0});
            cake->decortaionPoses.emplace_back(pose->transform());
        }
        cake->OnDecorateFull = [this] { ++fullCount; };
    }

    Decoration* MakeDecoration(int id, float x) {
        auto* drag = DragOnTable("Decoration_" + std::to_string(id), {x, 2, 0});
        auto* decoration = drag->gameObject()->AddComponent<Decoration>();
        decoration->SetCharacter(id);
        decoration->Init(0);
        return decoration;
    }

    void DropOnCake(Decoration* decoration) {
        const engine::Vector3 from = decoration->transform()->position();
        Down(0, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            Move(0, from + (engine::Vector3(0, -2, 0) - from) * (static_cast<float>(i) / 10));
            Step();
        }
        Up(0);
        for (int i = 0; i < 30; ++i) Step();
    }

    DecoratedCake* cake = nullptr;
    int fullCount = 0;
};

TEST_F(DecoratingTest, AWrongDecorationCountsOnceFliesBackAndTheRightOneThenGivesNoRightMark) {
    Decoration* wrong = MakeDecoration(2, 3);
    Decoration* other = MakeDecoration(3, 6);
    DropOnCake(wrong);
    DropOnCake(other);
    EXPECT_EQ(Proficiency(1), Wrong) << "one wrong mark for the cake's character";
    EXPECT_EQ(Proficiency(2), 500);
    EXPECT_EQ(wrong->transform()->position(), engine::Vector3(3, 2, 0)) << "it flew back";
    DropOnCake(MakeDecoration(1, -3));
    EXPECT_TRUE(cake->isFull);
    EXPECT_EQ(fullCount, 1);
    EXPECT_EQ(Proficiency(1), Wrong) << "no right mark after a wrong one";
}

TEST_F(DecoratingTest, AddDecorationPlacesTheCountOfCopiesAtTheFirstPosesAndSavesOnlyTheFirstTime) {
    cake->AddDecoration(2);
    ASSERT_EQ(cake->decortaionRoot->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cake->decortaionRoot->GetChild(i)->GetComponent<DecorationShape>()->shapeType, 2);
    const auto& saved = DecorationInstanceAsset::Find("Practice_1/DecoratedCake_1").decorations;
    EXPECT_EQ(saved.size(), 3u);
    cake->AddDecoration(4);
    EXPECT_EQ(cake->decortaionRoot->childCount(), 6) << "a full cake still gets the copies";
    EXPECT_EQ(DecorationInstanceAsset::Find("Practice_1/DecoratedCake_1").decorations.size(), 3u) << "but its record stays";
    EXPECT_EQ(fullCount, 1);
}

// A blob template: a JamShape with three shape pictures drawn by its own renderer.
engine::GameObject* MakeBlob() {
    auto* blob = engine::GameObject::Create("Blob");
    auto* renderer = blob->AddComponent<engine::vector::VectorRenderer>();
    auto* shape = blob->AddComponent<JamShape>();
    shape->jamShapes.assign(3, engine::AssetRef::Resource("Practice/Cake_Red"));
    shape->jamRender = renderer;
    blob->SetActive(false);
    return blob;
}

// A blob goes only where the last one is more than 0.3 away; each lands half a unit lower at a
// size of 0.3 to 0.5, in the jam's colour, one draw order above the one before, and is recorded
// so; past a hundred the oldest goes.
TEST_F(JamGameTest, PutJamAddsABlobOnlyAwayFromTheLastAndKeepsAtMostAHundredAndOne) {
    Cake* cake = MakeCake(1, 0);
    auto* area = cake->GetComponent<JamArea>();
    area->jamsRoot = engine::GameObject::Create("Jams", cake->transform())->transform();
    engine::GameObject* blob = MakeBlob();
    const engine::Color jam(0.9f, 0.3f, 0.3f, 1);
    struct Case {
        engine::Vector3 at;
        std::size_t blobs;
    };
    for (const Case& c : {Case{{0.2f, 0, 0}, 0}, Case{{1, 0, 0}, 1}, Case{{1.2f, 0, 0}, 1}, Case{{1.4f, 0, 0}, 2}}) {
        area->PutJam(blob, jam, c.at);
        EXPECT_EQ(area->jamPool.size(), c.blobs) << "at x " << c.at.x;
    }
    RunFor(0.6f);
    ASSERT_EQ(area->jamInstances.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Transform* at = area->jamPool[i]->transform();
        const JamInstance& record = area->jamInstances[i];
        EXPECT_EQ(at->parent(), area->jamsRoot.get());
        EXPECT_NEAR(at->position().y, -0.5f, 1e-4f) << "it drops half a unit";
        EXPECT_NEAR(record.jamlocalPosition.y, at->localPosition().y, 1e-4f) << "the record holds where it rests";
        EXPECT_GE(at->localScale().x, 0.3f);
        EXPECT_LE(at->localScale().x, 0.5f);
        EXPECT_NEAR(record.jamlocalScale.x, at->localScale().x, 1e-4f);
        auto* shape = area->jamPool[i]->GetComponent<JamShape>();
        EXPECT_EQ(record.jamShapeType, shape->shapeType);
        EXPECT_LT(shape->shapeType, 3);
        EXPECT_EQ(shape->jamRender->color(), jam);
        EXPECT_EQ(shape->jamRender->sortingOrder(), static_cast<int>(i));
        EXPECT_EQ(record.sortingOrder, static_cast<int>(i) + 1);
    }
    engine::Ref<engine::GameObject> oldest(area->jamPool[0].get());
    for (int i = 0; i < 101; ++i) area->PutJam(blob, jam, {2.0f + static_cast<float>(i), 0, 0});
    Step();
    EXPECT_EQ(area->jamPool.size(), 101u);
    EXPECT_EQ(area->jamInstances.size(), 101u);
    EXPECT_FALSE(oldest) << "the oldest blob is gone";
}

// The nozzle's spawner finds the cake whose jam zone it stands in, and none outside the zones.
TEST_F(JamGameTest, AJamSpawerFindsTheCakeOfTheZoneItStandsIn) {
    Cake* cake = MakeCake(1, 0);
    auto* spawer = engine::GameObject::Create("Spawer")->AddComponent<JamSpawer>();
    spawer->transform()->SetPosition({0, -2, 0});
    Step();
    EXPECT_EQ(spawer->ZoneCake(), cake);
    spawer->transform()->SetPosition({5, 3, 0});
    Step();
    EXPECT_EQ(spawer->ZoneCake(), nullptr);
}

// A game template run on its own gets the characters 1 to 5; a sector's group replaces them.
TEST_F(JamGameTest, InjectCharactersGivesTheGameOnItsObjectTheFirstFiveCharacters) {
    auto* go = engine::GameObject::Create("JamGame");
    go->SetActive(false);
    auto* game = go->AddComponent<JamActivity>();
    go->AddComponent<InjectCharacters>();
    go->SetActive(true);
    std::vector<int> ids;
    for (const auto& character : game->characterGroup) ids.push_back(character.ID);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5));
    game->SetCharacterGroup(Group({3}));
    EXPECT_EQ(game->characterGroup.size(), 1u);
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
