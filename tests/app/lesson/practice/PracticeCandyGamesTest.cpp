/*
 * Plays the candy minigames through the simulated pointer: pouring colour into pots, setting pots
 * into shaping boxes, decorating a candy and feeding guests. Each fixture builds one game's
 * objects with the references the content would supply, then Begin deals the characters and starts
 * it. Pieces that are tested alone get their character directly, and their group is entered in the
 * static table of wrong marks by hand. The checks follow the order of play: what was dealt, when
 * the pieces can be touched, who is marked, and how long after the last piece the game ends. Many
 * waits are chosen just before or after one of the game's delays, so a change of timing in a game
 * shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PracticeFixture.h"
#include "app/lesson/practice/CandyArea.h"
#include "app/lesson/practice/CandyDecoratingActivity.h"
#include "app/lesson/practice/CandyDecoration.h"
#include "app/lesson/practice/CandyFeedingActivity.h"
#include "app/lesson/practice/CandyGuest.h"
#include "app/lesson/practice/CandyInjectActivity.h"
#include "app/lesson/practice/CandyInstanceAsset.h"
#include "app/lesson/practice/CandyPiping.h"
#include "app/lesson/practice/CandyPipingCollision.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/CandyShapingActivity.h"
#include "app/lesson/practice/DecoratedCandy.h"
#include "app/lesson/practice/DecorationShape.h"
#include "app/lesson/practice/FeedingCandy.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/lesson/practice/ShapingBox.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson::testing {
namespace {

using namespace Practise;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// Candy pots on the row y = -2 (zones 2 x 2) and candy pipings on y = 2 with their nozzle, named
// "Spawer", a unit under them.
class CandyInjectTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        for (const char* name : {"Candy", "Pot"}) WriteResource(std::string("Practice/") + name + ".svg", FaceSvg);
        // Pots tested without an activity still look up their character's wrong mark in this
        // static table, so the group is entered before the first pot is made.
        CandyInjectActivity::dicCharMarkWrong.Enter(Group({1, 2, 3, 4, 5}));
    }

    CandyPot* MakePot(int id, float x) {
        auto* go = engine::GameObject::Create("CandyPot_" + std::to_string(id));
        go->transform()->SetPosition({x, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* pot = go->AddComponent<CandyPot>();
        pot->candyFacadeRender = engine::GameObject::Create("Candy", go->transform())->AddComponent<engine::vector::SvgPicture>();
        pot->potFacadeRender = engine::GameObject::Create("Pot", go->transform())->AddComponent<engine::vector::SvgPicture>();
        pot->colorizedCandyPot = engine::AssetRef::Resource("Practice/Pot");
        // The five entries name the same picture. The test can therefore expect "Practice/Candy"
        // in the saved record whichever colour filled the pot, but it doesn't show which entry was
        // chosen.
        pot->colorCandyAssets.assign(5, engine::AssetRef::Resource("Practice/Candy"));
        // The area's name is the key under which the filled pot's look is saved, and the test
        // reads it back as "Practice_3/CandyPot_1". Pots made with id 0 for an activity share one
        // key, so their records can't be told apart.
        go->AddComponent<CandyArea>()->candyInstanceAsset = "Practice_3/CandyPot_" + std::to_string(id);
        pot->Initialize(id, 0);
        pot->OnFillFull = [this, id] { full.push_back(id); };
        return pot;
    }

    CandyPiping* MakePiping(int id, float x, CandyPiping::eCandyColor colour = CandyPiping::eCandyColor::Red) {
        auto* drag = DragOnTable("CandyPiping_" + std::to_string(id), {x, 2, 0});
        auto* piping = drag->gameObject()->AddComponent<CandyPiping>();
        // The colour is set before the character and before the first frame. Red is the default,
        // so a test that wants to see a colour passed on has to choose another one.
        piping->candyColor = colour;
        piping->SetCharacter(id);
        // The name comes from the pot's own constant, so the nozzle made here follows it if the
        // constant changes.
        auto* nozzle = engine::GameObject::Create(CandyPot::NozzleName, drag->transform());
        nozzle->transform()->SetLocalPosition({0, -1, 0});
        nozzle->AddComponent<CandyPipingCollision>();
        Step();
        return piping;
    }

    static CandyPipingCollision* NozzleOf(CandyPiping* piping) { return piping->GetComponentInChildren<CandyPipingCollision>(true); }

    std::vector<int> full;
};

// A pot fills only from the dragged piping of its own character; any other piping that enters
// counts one wrong for the pot's character, however often; full is reported once, with the mark
// the table gives.
TEST_F(CandyInjectTest, APotFillsOnlyFromItsOwnPipingAndGivesOneMarkWhenFull) {
    struct Case {
        const char* what;
        int wrongTouches;
        int proficiency;
    };
    for (const Case& c : {Case{"its own piping alone", 0, Right}, Case{"a wrong piping once", 1, Wrong}, Case{"a wrong piping twice", 2, Wrong}}) {
        SCOPED_TRACE(c.what);
        // Each case starts again from 500 and from an empty table. Without this, the wrong mark of
        // the second case would decide the third one before it began.
        DataManagement::RuntimeDataManager::CurrentCharactersData()->characterDatas = {{1, 500, false, 0}, {2, 500, false, 0}};
        CandyInjectActivity::dicCharMarkWrong.Clear();
        CandyInjectActivity::dicCharMarkWrong.Enter(Group({1, 2}));
        full.clear();
        CandyPot* pot = MakePot(1, 0);
        // The wrong piping is made even in the case that has no wrong touch, because it is held
        // over the pot once more at the end, when the pot is full.
        CandyPiping* wrong = MakePiping(2, 4);
        // Each wrong hold lasts 1.5 s, longer than the 1.3 s in which the pot's own piping fills
        // it below. A pot that is still empty afterwards has refused the piping and was not merely
        // short of time.
        for (int i = 0; i < c.wrongTouches; ++i) HoldOver(wrong, {0, -2, 0}, 1.5f);
        EXPECT_FALSE(pot->isFull) << "another character's piping never fills it";
        EXPECT_FALSE(NozzleOf(wrong)->isFilling);
        // Purple is not the helper's default, so the colour check below can only pass if the pot
        // took the colour over from this piping.
        HoldOver(MakePiping(1, -4, CandyPiping::eCandyColor::Purple), {0, -2, 0}, 1.3f);
        EXPECT_TRUE(pot->isFull);
        EXPECT_EQ(pot->candyColor, CandyPiping::eCandyColor::Purple) << "the colour of the piping that filled it";
        EXPECT_THAT(full, ElementsAre(1));
        EXPECT_EQ(Proficiency(1), c.proficiency);
        EXPECT_EQ(Proficiency(2), 500);
        EXPECT_EQ(CandyInstanceAsset::Find("Practice_3/CandyPot_1").svgCandyFacade.path, "Practice/Candy");
        auto* renderer = RendererOf(pot->potFacadeRender.get());
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->vectorGraphics(), engine::vector::VectorGraphicCache::Find("Practice/Pot"));
        // By now the pot is full and its mark is given. A late touch by the wrong piping must not
        // bring a second report.
        HoldOver(wrong, {0, -2, 0}, 0.5f);
        EXPECT_THAT(full, ElementsAre(1)) << "a full pot ignores every piping";
        engine::Destroy(pot->gameObject());
        engine::Destroy(wrong->gameObject());
        Step();
    }
}

// Held over its pot until the pot is full, a piping stops pouring at once: the piping is put
// away on the frame the pot fills, and its pouring sound is stopped with it.
TEST_F(CandyInjectTest, APipingOverAPotThatBecomesFullStopsPouringAtOnce) {
    // The pointer is moved by hand here because the test has to look at the nozzle while the
    // finger is still down. HoldOver would not let it stop at the frame on which the pot fills.
    CandyPot* pot = MakePot(1, 0);
    CandyPiping* own = MakePiping(1, -4);
    CandyPipingCollision* nozzle = NozzleOf(own);
    const engine::Vector3 from = own->transform()->position();
    Down(0, from);
    Step();
    // First the piping goes sideways at its own height, from x = -4 to 0 in ten steps. Step 5, for
    // example, puts the pointer at x = -2.
    for (int i = 1; i <= 10; ++i) {
        Move(0, from + (engine::Vector3(0, from.y, 0) - from) * (static_cast<float>(i) / 10));
        Step();
    }
    // Then it goes down from y = 2 to -1. At step 5 the pointer is at 2 - 3 x 0.5 = 0.5, and at
    // the end the nozzle, one unit lower, is at -2 in the middle of the pot's zone.
    for (int i = 1; i <= 10; ++i) {
        Move(0, {0, from.y + (-1 - from.y) * (static_cast<float>(i) / 10), 0});
        Step();
    }
    EXPECT_TRUE(nozzle->isFilling) << "pouring over its own pot";
    // The limit of 120 frames keeps the loop from running on if the pot does not fill. The ASSERT
    // after it then ends the test, since the checks that follow only make sense on the frame of
    // filling.
    int frames = 0;
    while (!pot->isFull && frames++ < 120) Step();
    ASSERT_TRUE(pot->isFull);
    EXPECT_FALSE(nozzle->isFilling) << "stopped on the frame the pot filled";
    EXPECT_FALSE(own->gameObject()->activeSelf()) << "the piping that filled it is put away";
    // The finger is lifted when the piping has already been switched off. Releasing it and letting
    // time pass must not report the pot again.
    Up(0);
    RunFor(0.5f);
    EXPECT_THAT(full, ElementsAre(1));
}

class CandyInjectActivityTest : public CandyInjectTest {
protected:
    // Pots and pipings start without a character and are dealt one in Begin. The group can be made
    // smaller than the number of pots, which leaves some pots without a character.
    CandyInjectActivity* MakeGame(int potCount, int pipingCount, const std::vector<int>& group = {1, 2, 3, 4, 5}) {
        auto* game = engine::GameObject::Create("CandyInjectGame")->AddComponent<CandyInjectActivity>();
        for (int i = 0; i < potCount; ++i) game->candyPots.emplace_back(MakePot(0, -6.0f + 3.0f * static_cast<float>(i)));
        for (int i = 0; i < pipingCount; ++i) game->pipings.emplace_back(MakePiping(0, -6.0f + 3.0f * static_cast<float>(i)));
        auto* outside = engine::GameObject::Create("Outside");
        // Pipings wait at y = 8 before they come in. Their home is the y = 2 at which MakePiping
        // places them, so no separate target point is needed.
        outside->transform()->SetPosition({0, 8, 0});
        game->pipingOutsidePoint = outside->transform();
        auto* round = engine::GameObject::Create("Round");
        game->currentRoundEnableObjs.emplace_back(round);
        return Begin(game, group);
    }
    static int FullPots(const CandyInjectActivity* game) {
        int n = 0;
        for (auto* pot : game->CandyPots()) n += pot->isFull ? 1 : 0;
        return n;
    }
};

TEST_F(CandyInjectActivityTest, PairsAreDealtThePotsChangePlacesWhenThePipingsArriveAndTheGameEndsASecondAfterTheLast) {
    // The pots change places at random, and a shuffle may by chance leave the order as it was. The
    // fixed seed makes the result repeatable, which the check for another order further down
    // relies on.
    engine::Random::InitState(3);
    CandyInjectActivity* game = MakeGame(5, 5);
    // Pairs are compared by index right after the deal. Later the pots stand elsewhere, but each
    // keeps its character, so the loop over the pots asks GetPiping for the partner.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(game->pipings[i]->charID, game->candyPots[i]->charID) << "pair " << i;
    EXPECT_THAT(Ids(game->CandyPots()), UnorderedElementsAre(1, 2, 3, 4, 5));
    std::vector<float> layout;
    // The places are noted before any time passes, since the pots move once the pipings have
    // arrived.
    for (auto* pot : game->CandyPots()) layout.push_back(pot->transform()->position().x);
    // Pipings start 0.2 s apart, so the fifth starts at 4 x 0.2 = 0.8 s. At 0.5 s it is still
    // waiting outside while the first has already finished its way in.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(game->pipings[4]->transform()->position().y, 8) << "the fifth piping starts 0.8 s after the first";
    EXPECT_FLOAT_EQ(game->pipings[0]->transform()->position().y, 2) << "the first is home";
    // This brings the clock to 1.9 s, just before the game is ready at 2.0 s, and the next wait
    // takes it to 2.1 s. Checking on both sides fixes the moment to within 0.2 s.
    RunFor(1.4f);
    EXPECT_FALSE(game->CanInteract());
    RunFor(0.2f);
    ASSERT_TRUE(game->CanInteract()) << "ready at 5 x 0.2 + 1 s";
    std::vector<float> now;
    for (auto* pot : game->CandyPots()) now.push_back(pot->transform()->position().x);
    EXPECT_THAT(now, UnorderedElementsAreArray(layout)) << "the same places";
    EXPECT_NE(now, layout) << "in another order";
    // The unfinished state is checked before each hold, so a game that ended before all five pots
    // were full would be noticed at the pot where it happened.
    for (auto* pot : game->CandyPots()) {
        EXPECT_FALSE(finished);
        HoldOver(game->GetPiping(*pot), pot->transform()->position(), 1.3f);
    }
    EXPECT_EQ(FullPots(game), 5);
    EXPECT_FALSE(finished) << "a second after the last: the last filled under a second ago";
    RunFor(0.3f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(CandyInjectActivity::dicCharMarkWrong.Empty());
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Proficiency(id), Right) << id;
}

TEST_F(CandyInjectActivityTest, PotsThatCanNeverFillDoNotKeepTheGameWaitingAndNoPiecesEndItAtOnce) {
    // Three pots for a group of two: the third has no character and no piping.
    CandyInjectActivity* game = MakeGame(3, 2, {1, 2});
    // With two pipings the game is ready after 2 x 0.2 + 1 = 1.4 s, so 2 s is enough before the
    // first drag.
    RunFor(2.0f);
    // The pot without a character has charID 0 and is passed over, so it stays empty on purpose.
    // FullPots then counts two, and the game has to end all the same.
    for (auto* pot : game->CandyPots())
        if (Piping* piping = game->GetPiping(*pot); piping && pot->charID > 0) HoldOver(piping, pot->transform()->position(), 1.3f);
    RunFor(1.2f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(FullPots(game), 2);

    // The flag still stands from the first game and has to be reset, or the check for the empty
    // game would pass without that game doing anything.
    finished = false;
    MakeGame(0, 0);
    EXPECT_TRUE(finished) << "nothing to fill ends it at once";
}

// The shaping game: three pots (drag items) and three boxes, box i taking pot i only.
class CandyShapingTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        // The activity is made first so that the loop can hand it the pots, areas and boxes. Begin
        // comes last, when the lists are complete, because it deals the characters over them.
        game = engine::GameObject::Create("CandyShapingGame")->AddComponent<CandyShapingActivity>();
        for (int i = 0; i < 3; ++i) {
            auto* drag = DragOnTable("CandyPot_" + std::to_string(i + 1), {-4.0f + 4.0f * static_cast<float>(i), -3, 0});
            auto* item = drag->gameObject()->AddComponent<LessonDragItem>();
            game->candyPots.emplace_back(drag->gameObject()->AddComponent<CandyPot>());
            auto* box = engine::GameObject::Create("Box_" + std::to_string(i + 1));
            box->transform()->SetPosition({-4.0f + 4.0f * static_cast<float>(i), 3, 0});
            box->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            auto* area = box->AddComponent<LessonAttachArea>();
            // Box i lets in only the pot of the same index. Pots and boxes are both dealt 1, 2, 3
            // in order, so the permitted item is also the one with the matching character.
            area->SetAllowItems({item}, 1);
            area->attachPoint = box->transform();
            game->areas.emplace_back(area);
            auto* marker = engine::GameObject::Create("Marker", box->transform());
            game->shapingBoxes.emplace_back(marker->AddComponent<ShapingBox>());
            // The text has to be there before Begin, because the box shows the pinyin of the
            // character it is dealt.
            game->shapingBoxes.back()->textChar = engine::GameObject::Create("Pinyin", marker->transform())->AddComponent<engine::TextMesh>();
        }
        Begin(game);
        Step();
    }

    // The marker lies on the box itself, so its position is where a pot has to be dropped. For an
    // id that was not dealt this gives a default vector and PotOf gives null, so tests use only 1,
    // 2 and 3.
    engine::Vector3 BoxOf(int id) const {
        for (const auto& box : game->shapingBoxes)
            if (box->charID == id) return box->transform()->position();
        return {};
    }
    CandyPot* PotOf(int id) const {
        for (const auto& pot : game->candyPots)
            if (pot->charID == id) return pot.get();
        return nullptr;
    }

    CandyShapingActivity* game = nullptr;
};

TEST_F(CandyShapingTest, APotOnAnotherCharactersBoxCountsOnceForTheBoxWhoThenGetsNoRightMark) {
    EXPECT_THAT(Ids(game->candyPots), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(game->shapingBoxes), ElementsAre(1, 2, 3));
    EXPECT_EQ(game->shapingBoxes[1]->textChar->text(), "èr") << "a box shows its character's pinyin";
    const engine::Vector3 home = PotOf(1)->transform()->position();
    // The second drop on the same wrong box must add nothing. The wait of a second in between lets
    // the pot fly home, so that it is picked up from its own place again.
    for (int twice = 0; twice < 2; ++twice) {
        Carry(PotOf(1), BoxOf(2));
        RunFor(1.0f);
    }
    EXPECT_EQ(Proficiency(2), Wrong) << "one wrong mark, for the box's character";
    EXPECT_EQ(Proficiency(1), 500);
    EXPECT_EQ(PotOf(1)->transform()->position(), home) << "it flew back";
    // Character 2 goes first, so its own pot arrives directly after the wrong drops. It must keep
    // the wrong mark, while 1 and 3 finish with a right one.
    for (int id : {2, 1, 3}) {
        Carry(PotOf(id), BoxOf(id));
        RunFor(1.0f);
    }
    EXPECT_EQ(Proficiency(2), Wrong) << "no right mark after the wrong one";
    EXPECT_EQ(Proficiency(1), Right);
    EXPECT_EQ(Proficiency(3), Right);
    RunFor(4.0f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(CandyShapingActivity::dicCharMarkWrong.Empty());
    // Counting the lines, and not just looking for one, shows that the end of the game was
    // announced a single time.
    EXPECT_EQ(Lines("CandyShapingActivity: every candy pot is in its box"), 1);
}

// One candy, three candy decorations and the puff of the wrong ones.
class CandyDecoratingTest : public PracticeTest {
protected:
    CandyDecoratingActivity* MakeGame(int round) {
        auto* game = engine::GameObject::Create("CandyDecoratingGame")->AddComponent<CandyDecoratingActivity>();
        // The round is set before Begin because the deal depends on it: in round 1 the candy gets
        // character 1 and the decoration that belongs to it is a biscuit.
        game->currentRound = round;
        game->decoratedCandys.emplace_back(MakeDecorated<DecoratedCandy>("DecoratedCandy"));
        for (int i = 0; i < 3; ++i) {
            auto* drag = DragOnTable("CandyDecoration_" + std::to_string(i + 1), {-4.0f + 4.0f * static_cast<float>(i), 2, 0});
            auto* decoration = drag->gameObject()->AddComponent<CandyDecoration>();
            decoration->targetCharacter = engine::GameObject::Create("Glyph", drag->transform())->AddComponent<SVGCharacter::SVGCharacterCreator>();
            game->decorations.emplace_back(decoration);
        }
        // The puff's template gets a parent of its own with nothing else under it. Copies are made
        // beside the template, so the test can count puffs by counting that parent's children.
        game->fxWrong = engine::GameObject::Create("FxWrong", engine::GameObject::Create("Effects")->transform());
        game->fxWrong->SetActive(false);
        return Begin(game);
    }
};

TEST_F(CandyDecoratingTest, RoundOnesDecorationIsABiscuitAndAtTheEndOnlyTheOthersPuffAway) {
    CandyDecoratingActivity* game = MakeGame(1);
    DecoratedCandy* candy = game->DecoratedCandys().at(0);
    EXPECT_EQ(candy->charID, 1);
    int own = 0;
    for (const auto& d : game->decorations) {
        // The activity keeps its decorations as the base type, so the cast is needed to reach the
        // candy's own kinds of decoration. It must succeed for each piece made by MakeGame.
        const auto* decoration = dynamic_cast<const CandyDecoration*>(d.get());
        ASSERT_NE(decoration, nullptr);
        if (decoration->charID == 1) {
            ++own;
            EXPECT_EQ(decoration->DecorationType(), CandyDecoration::eDecorationType::Biscuit);
        } else {
            EXPECT_LT(decoration->Info().type, CandyDecoration::TypeCount) << "a candy shape";
        }
    }
    EXPECT_EQ(own, 1);
    // The pieces need time to come in before they can be dragged.
    RunFor(1.5f);
    Decoration* right = game->GetCorrectDecoration(*candy);
    Decoration* wrong = game->GetWrongDecoration(*candy).at(0);
    Carry(wrong, {0, -2, 0});
    RunFor(0.5f);
    EXPECT_FALSE(candy->isFull);
    EXPECT_EQ(Proficiency(1), Wrong);
    Carry(right, {0, -2, 0});
    // No time is run between the drop and this check: a decoration counts as soon as it is let go
    // over the candy, unlike a meal, which takes a while.
    EXPECT_TRUE(candy->isFull);
    EXPECT_EQ(candy->decortaionRoot->childCount(), 3) << "three copies of the biscuit";
    EXPECT_EQ(Proficiency(1), Wrong) << "no right mark after the wrong one";
    RunFor(0.6f);
    // Two of the three decorations are wrong, so there is one template and two copies, three
    // children in all. The right decoration gets no puff.
    EXPECT_EQ(game->fxWrong->transform()->parent()->childCount(), 3) << "the template and one puff for each other decoration";
    for (auto* other : game->GetWrongDecoration(*candy)) EXPECT_FALSE(other->gameObject()->activeSelf());
    EXPECT_FALSE(finished);
    RunFor(1.0f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(HasLine("CandyDecoratingActivity: the candy is decorated; the other decorations go"));
}

// Mended: a candy decoration's glyph is the character's visual, found by its id, as every other
// piece's; the content has no visual under the character's text.
TEST_F(CandyDecoratingTest, ADecorationsGlyphIsTheVisualOfItsCharacterFoundByItsId) {
    CharacterDictionary dictionary;
    // The visual's name, "Visual_Yi", differs from the character's text on purpose. A search by
    // text could not arrive at it, so the check at the end proves that the way led through id 1.
    dictionary.characters.emplace_back(1, "一", "Visual_Yi", "yi-1", 1, "一", std::vector<int>{}, std::vector<int>{});
    // The dictionary has to be written before SetCharacter, which leads to the lookup of the
    // visual.
    WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
    auto* drag = DragOnTable("CandyDecoration", {0, 2, 0});
    auto* decoration = drag->gameObject()->AddComponent<CandyDecoration>();
    decoration->targetCharacter = engine::GameObject::Create("Glyph", drag->transform())->AddComponent<SVGCharacter::SVGCharacterCreator>();
    decoration->SetCharacter(1);
    Step();
    EXPECT_EQ(decoration->targetCharacter->VisualName(), "Visual_Yi");
}

// Three candy guests (with the animation states the game plays) and their decorated candies.
class CandyFeedingTest : public PracticeTest {
protected:
    CandyFeedingActivity* MakeGame(int from, int count, bool lastRound) {
        // One controller serves the guests together. Its clips do nothing and loop, so a guest
        // stays in the state the game last played, and the tests can read that state by its name
        // at a later time.
        auto controller = std::make_shared<engine::AnimatorController>("Guest");
        for (const char* state : {"Idle", "Smell", "Eating", "Happy", "Incorrect", "Wave"})
            controller->AddState(0, state, std::make_shared<engine::AnimationClip>(state, 1.0f, [](engine::GameObject&, float) {}, engine::WrapMode::Loop));
        auto* game = engine::GameObject::Create("CandyFeedingGame")->AddComponent<CandyFeedingActivity>();
        game->CharGroupIndexFrom = from;
        game->isLastRound = lastRound;
        for (int i = 0; i < count; ++i) {
            // Guests and candies share the columns -4, 0 and 4, with the candies four units above
            // the guests. A candy at rest is therefore outside the guests' zones, which reach up
            // to y = -1.
            const float x = -4.0f + 4.0f * static_cast<float>(i);
            auto* go = engine::GameObject::Create("CandyGuest_" + std::to_string(i + 1));
            go->transform()->SetPosition({x, -2, 0});
            go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            auto* guest = go->AddComponent<CandyGuest>();
            guest->animator = go->AddComponent<engine::Animator>();
            guest->animator->SetRuntimeAnimatorController(controller);
            guest->mouth = engine::GameObject::Create("Mouth", go->transform())->transform();
            game->candyGuests.emplace_back(guest);

            auto* holder = engine::GameObject::Create("FeedingCandy_" + std::to_string(i + 1));
            holder->transform()->SetPosition({x, 2, 0});
            auto* drag = DragOnTable("Draggable", {x, 2, 0});
            // The candy is split into a holder, which carries the component, and a draggable
            // child. Eating removes only the child from view, which is why the test looks at both
            // objects.
            drag->transform()->SetParent(holder->transform(), true);
            auto* candy = holder->AddComponent<FeedingCandy>();
            candy->draggableCandy = drag->gameObject();
            game->candys.emplace_back(candy);
        }
        Step();
        return Begin(game);
    }
};

TEST_F(CandyFeedingTest, AFedGuestIsHappyTheCandyStaysAndTheGuestsWaveASecondAfterTheRound) {
    CandyFeedingActivity* game = MakeGame(0, 2, true);
    EXPECT_THAT(Ids(game->CandyGuests()), UnorderedElementsAre(1, 2));
    EXPECT_THAT(Ids(game->candys), UnorderedElementsAre(1, 2));
    RunFor(1.5f);
    EXPECT_TRUE(game->CanInteract()) << "2 x 0.2 + 1 s";
    CandyGuest* first = game->CandyGuests().at(0);
    FeedingCandy* candy = game->GetCorrectCandy(*first);
    // The partner is found through the game because the deal does not promise an order. Only the
    // set of characters 1 and 2 is checked above.
    Carry(candy, first->transform()->position());
    RunFor(0.8f);
    EXPECT_TRUE(first->isFull);
    EXPECT_EQ(first->animator->GetCurrentStateName(0), "Happy");
    EXPECT_TRUE(candy->gameObject()->activeSelf()) << "the candy itself stays";
    EXPECT_FALSE(candy->draggableCandy->activeSelf()) << "its draggable part was eaten";
    CandyGuest* second = game->CandyGuests().at(1);
    Carry(game->GetCorrectCandy(*second), second->transform()->position());
    // The meal ends within these 0.8 s, and the end of the round follows half a second later.
    // Together with the next 0.6 s the test has run 1.4 s, enough for both.
    RunFor(0.8f);
    EXPECT_TRUE(HasLine("CandyFeedingActivity: every guest is fed"));
    RunFor(0.6f);
    EXPECT_TRUE(finished) << "the last round ends half a second after the last guest";
    // The round is over, but the guests wave only a second later. This check makes sure the wave
    // does not come together with the end, and the one after the next second that it does come.
    EXPECT_NE(second->animator->GetCurrentStateName(0), "Wave");
    RunFor(1.0f);
    for (auto* guest : game->CandyGuests()) EXPECT_EQ(guest->animator->GetCurrentStateName(0), "Wave");
    EXPECT_EQ(Proficiency(1), Right);
    EXPECT_EQ(Proficiency(2), Right);
}

}  // namespace
}  // namespace TB::QL::Lesson::testing
