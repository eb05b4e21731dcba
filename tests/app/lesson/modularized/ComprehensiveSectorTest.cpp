/*
 * Builds the radical lesson's parts in code and drives them directly: the intro choice, the choose
 * board, the attach scene, the chest's card flight, the sector's activity report and the two
 * radical injectors. The base fixture writes the character dictionary as a resource and installs
 * the child's saved progress, so the test bodies can look characters up by id. A second fixture
 * adds three board variants under one setuper. The tests fill the components' fields as authored
 * content would, call Setup or Inject, and then read the resulting object state, stepping the
 * kit's clock where the result takes time.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/activities/CharacterCard.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/lesson/RadicalMatchInjector.h"
#include "app/lesson/RadicalTapInjector.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/ComprehensiveChestBehaviour.h"
#include "app/lesson/modularized/ComprehensiveChosenManager.h"
#include "app/lesson/modularized/ComprehensiveModularizedSector.h"
#include "app/lesson/modularized/RadicalAttachSetuper.h"
#include "app/lesson/modularized/RadicalChooseBoardSetuper.h"
#include "app/lesson/modularized/RadicalIntroSetuper.h"
#include "app/lesson/TriggerActivity.h"
#include "app/lesson/practice/ActionBehaviour.h"
#include "engine/graphics/TextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Json.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using ::testing::ElementsAre;

// Ignores the lookup's own result and hands back the pointer it filled in. The tests ask for ids
// that the fixture wrote: 1 to 6, 20001 and 20002.
const Character* Find(int id) {
    const Character* character = nullptr;
    CharacterDictionary::GetCharacter(id, character);
    return character;
}

// The kit's scene with six characters (1 to 6), two radicals (20001 一 and 20002 人), and a child
// who has learnt 1 and the radical 20002.
class ComprehensiveTest : public testing::KitTest {
protected:
    // Puts the dictionary and the saved data in place before a derived fixture or a test body
    // looks a character up.
    void SetUp() override {
        KitTest::SetUp();
        CharacterDictionary dictionary;
        const char* names[] = {"一", "二", "三", "十", "人", "大"};
        // Ids count from 1 and the names from 0, so id 6 takes names[5], 大. A seventh id would
        // need a seventh name, or the index would run past the array.
        for (int id = 1; id <= 6; ++id)
            dictionary.characters.emplace_back(id, names[id - 1], names[id - 1], "yi-1", 2, names[id - 1], std::vector<int>{}, std::vector<int>{});
        dictionary.characters.emplace_back(20001, "一", "一", "", 1, "一", std::vector<int>{}, std::vector<int>{});
        dictionary.characters.emplace_back(20002, "人", "人", "", 2, "人", std::vector<int>{}, std::vector<int>{});
        // The local dictionary ends with this function; lookups see its content through this
        // resource, so it has to be written before the first Find.
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        auto data = std::make_shared<DataManagement::StorageData>();
        data->Character = std::make_shared<DataManagement::CharactersData>();
        data->Character->characterDatas.push_back({1, 500, false, 0});
        // 20001 deliberately gets no entry: the resume-mode test needs one radical that is learnt
        // and one that is not.
        data->Character->characterDatas.push_back({20002, 500, false, 0});
        // The storage data is static and outlives a test, so a new object replaces whatever an
        // earlier test left there.
        DataManagement::RuntimeDataManager::StorageData = data;
    }

    // Takes the parent as an object and passes on its transform; without a parent it passes null.
    static engine::GameObject* Made(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};

TEST_F(ComprehensiveTest, TheRadicalIntroIsACommonOneOrOneMadeForTheNumberOfRadicals) {
    auto* setuper = Made("Intros")->AddComponent<RadicalIntroSetuper>();
    auto* common = Made("Common")->AddComponent<TriggerActivity>();
    auto* forThree = Made("ForThree")->AddComponent<TriggerActivity>();
    // The first value is the number of radicals, the second marks an intro as common. The common
    // one therefore competes for three radicals and also serves two, although its number is 0.
    setuper->_intros = {{0, true, common}, {3, false, forThree}};
    std::map<Core::Activity*, int> chosen;
    // Two intros fit three radicals, so an even draw gives each about 100 of 200. The bound of 60
    // leaves wide room for chance and still catches a strong lean to one side.
    for (int i = 0; i < 200; ++i) ++chosen[setuper->Setup(3)];
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen[common], 60);
    EXPECT_GT(chosen[forThree], 60);
    // For two radicals the intro made for three must drop out. One draw could miss a wrong choice
    // by luck; twenty even draws would miss it about once in a million.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(setuper->Setup(2), common);
    // With the common intro gone nothing fits two radicals: the result is null and an error is
    // logged, with no fallback to the intro for three.
    setuper->_intros = {{3, false, forThree}};
    EXPECT_EQ(setuper->Setup(2), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "RadicalIntroSetuper: no intro for 2 radicals"));
}

// Three board variants (one, two and three elements); the two-element one has a chosen manager
// over its elements.
class RadicalBoardTest : public ComprehensiveTest {
protected:
    void SetUp() override {
        ComprehensiveTest::SetUp();
        auto* scene = Made("Scene");
        setuper = Made("Boards")->AddComponent<RadicalChooseBoardSetuper>();
        setuper->_sceneRoot = scene;
        // Board n has n elements and is pushed in rising order, so index i holds the board for i +
        // 1 radicals. The tests rely on this when they read boards[1] for two radicals.
        for (int count = 1; count <= 3; ++count) {
            RadicalChooseBoardSetuper::RadicalChooseBoard board;
            board.AssetRoot = Made("Board" + std::to_string(count), scene);
            auto* activity = Made("Choose" + std::to_string(count))->AddComponent<GeneralTapActivity>();
            board.InteractActivity = activity;
            // The other boards keep a null manager, so a test of learnt radicals has to set up
            // exactly two radicals.
            ComprehensiveChosenManager* manager = count == 2 ? board.AssetRoot->AddComponent<ComprehensiveChosenManager>() : nullptr;
            board.ChosenManager = manager;
            // Manager and board share one tap activity. Marking a radical as learnt lowers that
            // activity's remaining count, which the test then reads through the board.
            if (manager) manager->_tapActivity = activity;
            // Element i has the same index in the activity's tap objects, in the board's elements
            // and in the manager's chosen objects, so one index means one radical in all three.
            for (int i = 0; i < count; ++i) {
                auto* element = Made("Element" + std::to_string(i + 1), board.AssetRoot);
                auto* collider = element->AddComponent<engine::BoxCollider2D>();
                auto* tap = element->AddComponent<GeneralTapObject>();
                activity->tapObjects.emplace_back(tap);
                RadicalChooseBoardSetuper::RadicalElement record;
                record.ChooseCallback = element->AddComponent<Core::Interact::Behaviour::ActionBehaviour>();
                board.Elements.push_back(record);
                if (manager) {
                    // The state before turning over: cover shown, character hidden, mark shrunk to
                    // zero in x and y. Turning an element over reverses all three, which lets a
                    // test tell a touched element from an untouched one.
                    auto* cover = Made("Cover", element);
                    auto* shown = Made("Character", element);
                    shown->SetActive(false);
                    auto* mark = Made("Mark", element);
                    mark->transform()->SetLocalScale({0, 0, 1});
                    manager->_chosenObjects.push_back({nullptr, element->transform(), collider, cover, shown, mark->transform()});
                }
            }
            // push_back stores a copy, so the record must be complete here; a later change to the
            // local board would not reach the setuper.
            setuper->_radicalChooseBoards.push_back(board);
        }
    }

    RadicalChooseBoardSetuper* setuper = nullptr;
};

TEST_F(RadicalBoardTest, TheBoardWithOneElementPerRadicalIsShownAndEachElementHandsOverItsIndex) {
    std::vector<int> chosen;
    std::vector<std::function<void()>> completions;
    // The callback stores the completion instead of calling it, as a radical's view would while it
    // is still open. This lets the test look at the element between being chosen and being
    // finished.
    Core::Activity* activity = setuper->Setup({Find(20001), Find(20002)}, {}, [&](int index, std::function<void()> done) {
        chosen.push_back(index);
        completions.push_back(std::move(done));
    });
    const auto& boards = setuper->RadicalChooseBoards();
    EXPECT_EQ(activity, boards[1].InteractActivity);
    EXPECT_FALSE(boards[0].AssetRoot->activeSelf());
    EXPECT_TRUE(boards[1].AssetRoot->activeSelf());
    EXPECT_FALSE(boards[2].AssetRoot->activeSelf());
    bool finished = false;
    // Starts the second element directly, without a tap, so index 1 is what the callback must
    // receive.
    boards[1].Elements[1].ChooseCallback->StartInteract([&](Core::FinishListener*) { finished = true; });
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_FALSE(finished) << "the element waits for the radical's view";
    // One element was started, so the first completion is its own. Calling it finishes the
    // interaction at once, with no frame in between.
    completions.front()();
    EXPECT_TRUE(finished);

    // Four radicals exceed the largest board of three, so Setup gives null and logs the count. No
    // element starts here, which is why an empty callback will do.
    EXPECT_EQ(setuper->Setup({Find(20001), Find(20002), Find(1), Find(2)}, {}, {}), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "RadicalChooseBoardSetuper: no board for 4 radicals"));
}

TEST_F(RadicalBoardTest, InResumeModeLearntRadicalsAreTurnedOverAndOnlyTheOthersAreNeeded) {
    setuper->Setup({Find(20001), Find(20002)}, {}, {});
    // Takes no arguments: it works on the radicals of the preceding Setup and compares them with
    // the saved data, so Setup has to come first.
    setuper->MarkLearnedCharacters();
    const auto& board = setuper->RadicalChooseBoards()[1];
    // The chosen objects follow the order of the radicals passed to Setup: index 0 is 20001, index
    // 1 is 20002.
    const auto& chosen = board.ChosenManager->_chosenObjects;
    // 20001 is still to learn: untouched.
    EXPECT_NEAR(chosen[0].ChosenRoot->localEulerAngles().y, 0.0f, 0.01f);
    EXPECT_TRUE(chosen[0].TapCollider->enabled());
    EXPECT_TRUE(chosen[0].CoverObject->activeSelf());
    // 20002 is learnt: turned over, its mark shown, out of the game for good.
    EXPECT_NEAR(chosen[1].ChosenRoot->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_FALSE(chosen[1].TapCollider->enabled());
    EXPECT_TRUE(chosen[1].TapCollider->GetComponent<GeneralTapObject>()->IsDisabledForever());
    EXPECT_FALSE(chosen[1].CoverObject->activeSelf());
    EXPECT_TRUE(chosen[1].CharacterObject->activeSelf());
    EXPECT_FLOAT_EQ(chosen[1].LearnedMark->localScale().x, 1.0f);
    // Two elements less the learnt one leave 2 - 1 = 1 tap to make. The static cast holds because
    // the fixture stored a GeneralTapActivity in this field.
    EXPECT_EQ(static_cast<GeneralTapActivity*>(board.InteractActivity)->remainingCorrectTapCount, 1);
}

// With 7 right characters and room for 2 to 4, the group of 4 areas takes 4 of them (3 are left
// out); the other items of the 6 show the wrong character, and each item is dealt once.
TEST_F(ComprehensiveTest, TheAttachSceneUsesTheGroupForTheClampedCountAndDealsEveryItemOnce) {
    auto* root = Made("Attach");
    auto* setuper = root->AddComponent<RadicalAttachSetuper>();
    setuper->_attachActivity = root->AddComponent<GeneralAttachActivity>();
    setuper->_minCorrectCount = 2;
    setuper->_maxCorrectCount = 4;
    // The groups have 2, 3 and 4 areas at indices 0, 1 and 2, so a count n uses index n - 2. Seven
    // right characters are clamped to 4, which gives index 2.
    for (int areas = 2; areas <= 4; ++areas) {
        RadicalAttachSetuper::AttachGroup group{Made("Group" + std::to_string(areas), root), {}};
        for (int a = 0; a < areas; ++a) group.Areas.push_back(Made("Area", group.Root)->AddComponent<LessonAttachArea>());
        setuper->_attachGroups.push_back(group);
    }
    for (int i = 0; i < 6; ++i) {
        auto* item = Made("Item" + std::to_string(i + 1), root);
        setuper->_attachItems.push_back({item->AddComponent<LessonDragItem>(), item->AddComponent<engine::TextMesh>(), {}});
    }
    // Characters 1 and 2 appear twice and count as separate entries. The list is a named variable
    // because Setup removes what it deals: 7 - 4 = 3 entries stay behind.
    std::vector<const Character*> correct = {Find(1), Find(2), Find(3), Find(4), Find(5), Find(1), Find(2)};
    // A single wrong character has to fill all the items left over: 6 items less 4 right ones make
    // 2 that show 大.
    std::vector<const Character*> wrong = {Find(6)};
    setuper->Setup(Find(20001), {}, correct, wrong);
    EXPECT_FALSE(setuper->_attachGroups[0].Root->activeSelf());
    EXPECT_FALSE(setuper->_attachGroups[1].Root->activeSelf());
    EXPECT_TRUE(setuper->_attachGroups[2].Root->activeSelf());
    EXPECT_EQ(correct.size(), 3u) << "three right characters are not shown";
    int wrongShown = 0;
    for (const auto& item : setuper->_attachItems) {
        EXPECT_FALSE(item.CharacterText->text().empty()) << "every item is dealt";
        if (item.CharacterText->text() == "大") ++wrongShown;
    }
    EXPECT_EQ(wrongShown, 2);
    // An area is not tied to one item: it accepts all four right ones and carries the radical
    // itself as its current character.
    for (auto* area : setuper->_attachGroups[2].Areas) {
        EXPECT_EQ(area->allowedItems.size(), 4u) << "each right item fits any area";
        EXPECT_EQ(area->CurrentCharacter, Find(20001));
    }
}

// Three cards with 0.2 s between them and 1 s of flight, from the anchors in the order 2, 0 (then
// 2 again); the sound stops 0.3 s before the last card arrives.
TEST_F(ComprehensiveTest, ChestCardsFlyInTurnFromTheirAnchorsAndTheSoundStopsBeforeTheLastArrives) {
    auto* root = Made("Chest");
    auto* chest = Made("Flight", root)->AddComponent<ComprehensiveChestBehaviour>();
    const float xs[3] = {-6, 0, 6};
    // Anchor 0 stands at x = -6, anchor 1 at 0 and anchor 2 at 6, so a card's starting x tells
    // which anchor it used.
    for (float x : xs) {
        auto* anchor = Made("Anchor", root);
        anchor->transform()->SetPosition({x, 3, 0});
        chest->_cardAnchors.push_back(anchor->transform());
    }
    chest->_flyTarget = Made("Target", root)->transform();
    auto* cards = Made("Cards", root);
    // The inactive prefab is child 0 of Cards and the flying copies join it as siblings, so the
    // cards to watch begin at child 1.
    chest->_cardPrefab = Made("Card", cards);
    chest->_cardPrefab->SetActive(false);
    chest->_flyTime = 1.0f;
    chest->_flyInterval = 0.2f;
    // Two entries for three cards, so the order wraps: cards 0, 1 and 2 use entries 0, 1 and 0,
    // that is anchors 2, 0 and 2.
    chest->_flyOrders = {2, 0};
    chest->_SFXEndPrevious = 0.3f;
    chest->Setup({Find(1), Find(2), Find(3)});
    // The last of three cards leaves at 2 × 0.2 = 0.4 s and lands at 1.4 s; 0.3 s earlier is 1.1
    // s.
    EXPECT_FLOAT_EQ(chest->SoundStopDelay(), 1.1f);
    bool done = false;
    chest->StartInteract([&](Core::FinishListener*) { done = true; });
    std::vector<float> startX;
    // A card's x is noted in the frame it first appears, before it has flown far; the tolerance of
    // 0.1 covers that first bit of flight. The limit of 60 frames ends the loop if a card fails to
    // appear.
    for (int frame = 0; frame < 60 && startX.size() < 3; ++frame) {
        Step();
        for (int c = static_cast<int>(startX.size()) + 1; c < cards->transform()->childCount(); ++c)
            startX.push_back(cards->transform()->GetChild(c)->position().x);
    }
    EXPECT_THAT(startX, ElementsAre(::testing::FloatNear(6, 0.1f), ::testing::FloatNear(-6, 0.1f), ::testing::FloatNear(6, 0.1f)));
    // The loop ends at about 0.4 s, when the third card appears. The three waits that follow reach
    // about 0.9, 1.15 and 1.5 s, on either side of the sound's stop at 1.1 s and the landing at
    // 1.4 s.
    RunFor(0.5f);
    EXPECT_TRUE(chest->PlayingSFX());
    RunFor(0.25f);
    EXPECT_FALSE(chest->PlayingSFX()) << "stopped at 1.1 s";
    EXPECT_FALSE(done);
    RunFor(0.35f);
    EXPECT_TRUE(done) << "the last card arrives at 1.4 s";

    // Five seconds is longer than the whole flight: 1.4 - 5 would be -3.6, and the delay is held
    // at zero.
    chest->_SFXEndPrevious = 5.0f;
    EXPECT_FLOAT_EQ(chest->SoundStopDelay(), 0.0f) << "never before the start";
}

TEST_F(ComprehensiveTest, BeforeAnyRadicalIsChosenTheSectorReportsTheBoard) {
    auto* sector = Made("Sector")->AddComponent<ComprehensiveModularizedSector>();
    std::string id, type;
    // Starts at 0 so that the -1 read below must have been written by the call.
    int character = 0;
    sector->GetCurrentActivityInfo(id, type, character);
    EXPECT_EQ(id, "choose radical");
    EXPECT_EQ(type, "choose radical");
    EXPECT_EQ(character, -1);
}

// A radical template whose character has no glyph data fails its injection (with the error line
// the content team knows) instead of reporting success over an undrawn template.
TEST_F(ComprehensiveTest, RadicalInjectorsFailWithoutGlyphData) {
    auto* tapRoot = Made("RadicalTap");
    auto* activity = tapRoot->AddComponent<GeneralTapActivity>();
    // A sentinel: a failed injection must leave this count at 2, as it must leave the items'
    // flags.
    activity->remainingCorrectTapCount = 2;
    auto* tap = tapRoot->AddComponent<RadicalTapInjector>();
    tap->QuestionSVGCharacter = Made("Question", tapRoot)->AddComponent<SVGCharacter::SVGCharacterCreator>();
    for (int i = 0; i < 2; ++i) {
        auto* object = Made("Item", tapRoot)->AddComponent<GeneralTapObject>();
        // The two items get different flags, so an injection that reset or swapped them before
        // failing would show.
        object->correct = i == 1;
        tap->TapItems.push_back({object, object->transform(), {}, {}, {}, {}});
    }
    engine::Task<void> tapped = tap->Inject(Find(20001), {}, {Find(2)});
    // Inject returns a task, and its failure stays in that task instead of being thrown here. Time
    // has to run before IsFaulted can be read.
    RunFor(0.2f);
    EXPECT_TRUE(tapped.IsFaulted());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "radical asset array is empty!"));
    EXPECT_FALSE(tap->TapItems[0].TapObject->correct) << "the items keep their authored flags";
    EXPECT_TRUE(tap->TapItems[1].TapObject->correct);
    EXPECT_EQ(activity->remainingCorrectTapCount, 2);

    auto* matchRoot = Made("RadicalMatch");
    auto* match = matchRoot->AddComponent<RadicalMatchInjector>();
    auto* area = Made("Area", matchRoot)->AddComponent<LessonAttachArea>();
    // The pair has an area and nothing else, enough to see whether a failing injection binds the
    // area's character before it gives up.
    RadicalMatchInjector::DragPair pair;
    pair.DragArea = area;
    match->MatchPairs.push_back(pair);
    engine::Task<void> matched = match->Inject(Find(20001), {Find(3)}, {});
    RunFor(0.2f);
    EXPECT_TRUE(matched.IsFaulted());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "character data is empty!"));
    EXPECT_EQ(area->CurrentCharacter, nullptr) << "the pair's area is not bound";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
