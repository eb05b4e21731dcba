/*
 * Checks how a lesson's characters and assets reach its activities. A helper draws correct and jam
 * characters from its lists and hands them to the injectors on its object and below. An injector
 * spreads them over its template's items through their setup components, and the tap, drawing and
 * attach ones also set up the activity beside them. Most tests call one injector directly, with
 * sets chosen by hand, and read the result from recording components. The last ones load
 * activities from registered prefabs and check the settings passed on.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "../data/LearningDataFixture.h"
#include "app/activities/CharacterCard.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/AttachInjector.h"
#include "app/lesson/RadicalAttachInjector.h"
#include "app/lesson/CharacterCardLoader.h"
#include "app/lesson/ConnectActivityLoader.h"
#include "app/lesson/ICharacterIDList.h"
#include "app/lesson/MiniGameLoader.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/ReadActivityLoader.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "app/lesson/DrawingInjector.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralDrawingActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/LessonAssetInjector.h"
#include "app/lesson/LessonAssetInjectorHelper.h"
#include "app/lesson/LessonCharacterInjectHelper.h"
#include "app/lesson/LessonCharacterInjector.h"
#include "app/lesson/TapInjector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace TB::QL::Lesson {
namespace {

// A lesson game that plays the characters its loader lists.
class ListedGame : public Core::Activity, public ICharacterIDList {
public:
    // Holds the text exactly as it was given, without parsing it, so a test can compare it with
    // the loader's own setting.
    const std::string& CharacterIDListStr() const override { return _ids; }
    void SetCharacterIDListStr(std::string ids) override { _ids = std::move(ids); }

protected:
    // The lifecycle steps stay empty because this game is only loaded, never played.
    void Initialize() override {}
    void DoStart() override {}
    void DoToggleEnable(bool) override {}

private:
    std::string _ids;
    ENGINE_DERIVED_FIELDS(Core::Activity)
};

using engine::GameObject;
using Characters = ILessonCharacterInjector::Characters;

// Notes the character each item was given.
class RecordingSetup : public engine::Behaviour, public ILessonSetup {
public:
    // Both start at -1, an ID the test dictionary does not use, so a value that is still -1 shows
    // that the call never came.
    int setupID = -1;
    int forcedID = -1;
    // The two ways in are noted apart. The injector tests read forcedID, so an injector that used
    // the plain Setup would fail them.
    void Setup(int characterID) override { setupID = characterID; }
    void ForceSetup(int characterID) override { forcedID = characterID; }
};

// Wants fixed counts and notes what it was given; fails when told to.
class RecordingInjector : public engine::Behaviour, public ILessonCharacterInjector {
public:
    int wantCorrect = 1;
    int wantJam = 1;
    // Shared by both count getters, so 0 means that neither was asked.
    int countCalls = 0;
    bool fail = false;
    // One entry for each Inject call, in order; an empty set is recorded too.
    std::vector<Characters> correctGiven;
    std::vector<Characters> jamGiven;

    // The task is already finished when it is returned, so a test can look at the outcome at once
    // without stepping frames. The lesson character itself is not recorded.
    engine::Task<void> Inject(const Character*, const Characters& correct, const Characters& jam) override {
        correctGiven.push_back(correct);
        jamGiven.push_back(jam);
        engine::TaskCompletionSource<void> done;
        if (fail) {
            // The failure travels inside the task. Nothing is thrown at the caller, which has to
            // look at the task's state to notice it.
            done.TrySetException(std::make_exception_ptr(std::runtime_error("injector broke")));
        } else {
            done.TrySetResult();
        }
        return done.GetTask();
    }
    // The comma first counts the call and then returns the wanted number.
    int GetCorrectCharacterCount() override { return ++countCalls, wantCorrect; }
    int GetJamCharacterCount() override { return ++countCalls, wantJam; }
};

// The lesson character 1, correct alternatives 2 to 4, jam characters 11 to 16.
class CharacterInjectionTest : public LearningDataFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the dictionary is written on top of it. Correct
        // and jam characters have IDs in separate ranges, so a failed check shows at once which
        // list a character came from.
        LearningDataFixture::SetUp();
        WriteDictionary({Make(1, "人", "re-2n"), Make(2, "大", "da-4"), Make(3, "天", "tia-1n"), Make(4, "口", "ko-3u"),
                         Make(11, "日", "ri-4"), Make(12, "月", "yue-4"), Make(13, "山", "sha-1n"), Make(14, "水", "shui-3"),
                         Make(15, "火", "huo-3"), Make(16, "木", "mu-4")});
    }

    static RecordingSetup* NewSetup(engine::Transform* parent) {
        return GameObject::Create("Setup", parent)->AddComponent<RecordingSetup>();
    }
    static std::vector<engine::Ref<engine::Component>> SetupsOf(RecordingSetup* setup) { return {setup}; }
    // Repeats fall together in a set, so its size is the number of different characters, while the
    // list's own size is the number drawn.
    static std::set<int> Ids(const Characters& list) {
        std::set<int> ids;
        for (const auto* c : list) ids.insert(c->ID);
        return ids;
    }
};

TEST_F(CharacterInjectionTest, TheDrawBagsAreSharedByTheInjectorsAndRefillWhenTooFewRemain) {
    auto* root = GameObject::Create("Activity");
    auto* helper = root->AddComponent<LessonCharacterInjectHelper>();
    auto* first = root->AddComponent<RecordingInjector>();
    auto* second = GameObject::Create("Child", root->transform())->AddComponent<RecordingInjector>();
    // An injector on an inactive child must be found and served like any other.
    second->gameObject()->SetActive(false);
    // Both take 2 from a list of 3. The first draw leaves 1, so without a refill the second
    // injector would come up short or get the same character twice.
    first->wantCorrect = second->wantCorrect = 2;
    first->wantJam = 4;
    second->wantJam = 3;
    helper->correctCharacters = {2, 3, 4};
    helper->jamCharacters = {11, 12};

    auto injecting = helper->Inject(1);
    ASSERT_TRUE(injecting.IsCompletedSuccessfully());
    ASSERT_EQ(first->correctGiven.size(), 1u);
    ASSERT_EQ(second->correctGiven.size(), 1u);  // inactive ones too
    EXPECT_EQ(Ids(first->correctGiven[0]).size(), 2u);
    EXPECT_EQ(Ids(second->correctGiven[0]).size(), 2u);  // refilled: one left was too few
    EXPECT_EQ(first->jamGiven[0].size(), 4u);            // more than the list: characters repeat
    // Four draws from two characters must show both, so a character may repeat only after the
    // whole list has been used.
    EXPECT_EQ(Ids(first->jamGiven[0]), (std::set<int>{11, 12}));

    // Empty lists: empty sets, and the counts are not asked.
    auto* plain = GameObject::Create("Plain");
    auto* plainHelper = plain->AddComponent<LessonCharacterInjectHelper>();
    auto* injector = plain->AddComponent<RecordingInjector>();
    // The injector is still called when there is nothing to draw; it just receives two empty sets,
    // which the recorded entries below confirm.
    ASSERT_TRUE(plainHelper->Inject(1).IsCompletedSuccessfully());
    EXPECT_EQ(injector->countCalls, 0);
    EXPECT_TRUE(injector->correctGiven[0].empty());
    EXPECT_TRUE(injector->jamGiven[0].empty());

    injector->fail = true;
    // The injector's exception has to come out through the helper's own task, so whoever started
    // the injection can see that it failed.
    auto failing = plainHelper->Inject(1);
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(CharacterInjectionTest, TapTemplatesGetTheirCorrectAndJamItemsInGroups) {
    struct Case {
        int items;
        int perGroup;
        int correctCount;
        Characters correctSet;
        Characters jamSet;
        // Items marked correct at the end, which can be more than the injector set out to place:
        // see the last case.
        int correctItems;
        // Different characters handed to the jam items, still counting the lesson character if it
        // is among them. The check below takes that one off.
        int jamKinds;
        int needTaps;
    };
    // In the first case 6 items in groups of 2 make 3 groups: one correct group gives 2 correct
    // items and 2 taps, and the other two groups show one jam character each. In the last case one
    // item is correct and the other four take 1, 11, 1, 11 in some order. The two that show 1 also
    // count as correct, which makes 3, but the taps needed stay at 1.
    const std::vector<Case> cases = {
        {6, 2, 1, {}, Cs({11, 12, 13}), 2, 2, 2},
        {4, 1, 2, Cs({2, 3, 4}), Cs({11, 12}), 2, 2, 2},
        {3, 1, 3, {}, {}, 3, 0, 3},
        {5, 1, 1, {}, Cs({1, 11}), 3, 2, 1},  // jam characters equal to the lesson character count as correct
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("Tap");
        auto* activity = root->AddComponent<GeneralTapActivity>();
        auto* injector = root->AddComponent<TapInjector>();
        injector->OptionPerGroup = c.perGroup;
        injector->CorrectCount = c.correctCount;
        std::vector<RecordingSetup*> setups;
        for (int i = 0; i < c.items; ++i) {
            auto* item = GameObject::Create("Item", root->transform());
            TapInjector::TapItem record;
            record.tapObject = item->AddComponent<GeneralTapObject>();
            record.visual = item->transform();
            setups.push_back(NewSetup(item->transform()));
            record.CharacterSetups = SetupsOf(setups.back());
            injector->tapItems.push_back(record);
        }
        auto injecting = injector->Inject(C(1), c.correctSet, c.jamSet);
        ASSERT_TRUE(injecting.IsCompletedSuccessfully());
        int correctItems = 0;
        std::map<int, int> jamShown;
        for (int i = 0; i < c.items; ++i) {
            // Indexes line up: setups[i] was created under the object of tapItems[i], so the flag
            // and the character belong to the same item.
            const bool correct = injector->tapItems[static_cast<size_t>(i)].tapObject->correct;
            const int shown = setups[static_cast<size_t>(i)]->forcedID;
            correctItems += correct;
            if (!correct) ++jamShown[shown];
            // With no alternatives the correct items show the lesson character, so an item is
            // correct exactly when it shows 1. With alternatives they show 2 to 4 and this test
            // does not apply.
            if (c.correctSet.empty()) {
                EXPECT_EQ(correct, shown == 1) << "item " << i;
            }
        }
        EXPECT_EQ(correctItems, c.correctItems) << c.items << " items";
        // Takes off one kind when the jam set begins with the lesson character, because those
        // items are marked correct and never reach jamShown. In the last case 2 - 1 = 1.
        EXPECT_EQ(static_cast<int>(jamShown.size()), c.jamKinds - (c.jamSet.size() > 0 && c.jamSet[0]->ID == 1 ? 1 : 0));
        EXPECT_EQ(activity->remainingCorrectTapCount, c.needTaps);
    }
}

TEST_F(CharacterInjectionTest, AWrongTapCountIsLoggedAndTakenAsOne) {
    auto* root = GameObject::Create("Tap");
    auto* injector = root->AddComponent<TapInjector>();
    injector->CorrectCount = 0;
    // A record with nothing filled in: the injection must complete on it as well.
    injector->tapItems.push_back({});
    ASSERT_TRUE(injector->Inject(C(1), {}, {}).IsCompletedSuccessfully());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Tap has wrong CorrectTapCount: 0"));
    // The corrected value is written back to the setting itself, so later reads see 1 and not 0.
    EXPECT_EQ(injector->CorrectCount, 1);
    EXPECT_EQ(injector->NeedCorrectCount, 1);
}

TEST_F(CharacterInjectionTest, DrawingTemplatesClampTheirCorrectCountToTheCanvases) {
    struct Case {
        int elements;
        int correctCount;
        Characters correctSet;
        Characters jamSet;
        int correctCanvases;
    };
    // The first case asks for 9 correct canvases out of 4 and gets all 4, with no jam needed. The
    // second leaves 3 - 1 = 2 jam canvases for two characters. The third also leaves 2 but has a
    // single jam character for them.
    for (const Case& c : {Case{4, 9, {}, {}, 4}, Case{3, 1, {}, Cs({11, 12}), 1}, Case{4, 2, Cs({2, 3, 4}), Cs({11}), 2}}) {
        auto* root = GameObject::Create("Drawing");
        auto* activity = root->AddComponent<GeneralDrawingActivity>();
        auto* injector = root->AddComponent<DrawingInjector>();
        injector->CorrectCount = c.correctCount;
        for (int i = 0; i < c.elements; ++i) {
            auto* element = GameObject::Create("Canvas", root->transform());
            // Only the canvas and its visual are given; the remaining parts of the record stay
            // empty, and the injector must manage without them.
            injector->DrawingElements.push_back({element->AddComponent<DrawingArea>(), element->transform(), {}, {}, {}, {}});
        }
        // Asked before Inject, so the count must already be clamped at this point. In the first
        // case 4 - 9 would give a negative number of characters to draw.
        ASSERT_EQ(injector->GetJamCharacterCount(), c.elements - std::min(c.correctCount, c.elements));
        ASSERT_TRUE(injector->Inject(C(1), c.correctSet, c.jamSet).IsCompletedSuccessfully());
        const int correct = static_cast<int>(std::count_if(injector->DrawingElements.begin(), injector->DrawingElements.end(),
                                                           [](const auto& e) { return e.DrawingCanvas->IsCorrect; }));
        EXPECT_EQ(correct, c.correctCanvases);
        EXPECT_EQ(activity->MaxCorrectCount, std::min(c.correctCount, c.elements));
        EXPECT_EQ(activity->CurrentCharacter, C(1));
    }
}

TEST_F(CharacterInjectionTest, AttachTemplatesSplitTheirItemsIntoAreaItemsAndJamItems) {
    struct Case {
        bool perArea;
        int areas;
        int items;
        Characters jamSet;
        int jamItems;
        // Items that each area accepts. When the areas share one character the same items are
        // allowed on all of them, so this can be more than items divided by areas.
        int itemsPerArea;
    };
    // In the first case both areas stand for the lesson character: 2 of the 4 items are jam, and
    // the other 2 are allowed on either area. In the second each area has a character and one item
    // of its own, which again leaves 2 jam items. In the third a lone item goes to the lone area.
    for (const Case& c : {Case{false, 2, 4, Cs({11, 12}), 2, 2}, Case{true, 2, 4, Cs({11, 12, 13}), 2, 1},
                          Case{false, 1, 1, {}, 0, 1}}) {
        auto* root = GameObject::Create("Attach");
        auto* activity = root->AddComponent<GeneralAttachActivity>();
        auto* injector = root->AddComponent<AttachInjector>();
        injector->DifferentCharacterForEachArea = c.perArea;
        std::vector<RecordingSetup*> areaSetups;
        for (int i = 0; i < c.areas; ++i) {
            auto* area = GameObject::Create("Area", root->transform());
            areaSetups.push_back(NewSetup(area->transform()));
            // The empty braces skip the parts of the record that this test does not use; the setup
            // goes last.
            injector->areaList.push_back({area->transform(), area->AddComponent<LessonAttachArea>(), {}, {}, SetupsOf(areaSetups.back())});
        }
        for (int i = 0; i < c.items; ++i) {
            auto* item = GameObject::Create("Item", root->transform());
            AttachInjector::DragItem record;
            record.Visual = item->transform();
            record.dragComponent = item->AddComponent<LessonDragItem>();
            record.CharacterSetups = SetupsOf(NewSetup(item->transform()));
            injector->itemList.push_back(record);
        }
        ASSERT_TRUE(injector->Inject(C(1), {}, c.jamSet).IsCompletedSuccessfully());
        EXPECT_EQ(static_cast<int>(activity->JamItems().size()), c.jamItems);
        // The flag on the item record and the activity's own list must agree, since they are
        // counted separately.
        const int jamFlags = static_cast<int>(std::count_if(injector->itemList.begin(), injector->itemList.end(),
                                                            [](const auto& item) { return item.IsJam; }));
        EXPECT_EQ(jamFlags, c.jamItems);
        std::set<int> areaCharacters;
        for (const auto& area : injector->areaList) {
            EXPECT_EQ(static_cast<int>(area.areaComponent->AllowItems().size()), c.itemsPerArea);
            areaCharacters.insert(area.areaComponent->CurrentCharacter->ID);
            for (auto* allowed : area.areaComponent->AllowItems()) {
                auto* shown = allowed->GetComponentInChildren<RecordingSetup>();
                // What an item shows has to match the area that accepts it; otherwise a child
                // would drop a visibly wrong character and be told it is right.
                EXPECT_EQ(shown->forcedID, area.areaComponent->CurrentCharacter->ID);
            }
        }
        EXPECT_EQ(static_cast<int>(areaCharacters.size()), c.perArea ? c.areas : 1);
        // Even when every area has its own character, one of them must stand for the lesson
        // character.
        EXPECT_TRUE(areaCharacters.contains(1));
    }
}

// The radical's one area takes AllowItem items (clamped to 1 … the items) showing the correct
// characters, repeated in turn when too few (the radical itself without any); the rest are jam.
TEST_F(CharacterInjectionTest, RadicalAttachTemplatesPutTheCorrectCharactersOnTheOneAreaAndJamTheRest) {
    struct Case {
        int allow;
        int items;
        Characters correctSet;
        Characters jamSet;
        int expectedAllow;
        // Multisets, because repeats matter here: {2, 2, 2} and {2} must not compare equal.
        std::multiset<int> onArea;
        std::multiset<int> jam;
    };
    // The first case fills 2 of 4 items with 2 and 3 and repeats the single jam character on the
    // other two. The third raises an allowance of 0 to 1 and, with no correct characters, shows
    // the radical itself. The last cuts 9 down to the 3 items there are, so nothing is left for
    // jam.
    for (const Case& c : {Case{2, 4, Cs({2, 3}), Cs({11}), 2, {2, 3}, {11, 11}}, Case{3, 4, Cs({2}), Cs({11, 12}), 3, {2, 2, 2}, {11}},
                          Case{0, 2, {}, Cs({11}), 1, {1}, {11}}, Case{9, 3, Cs({2, 3, 4}), {}, 3, {2, 3, 4}, {}}}) {
        auto* root = GameObject::Create("RadicalAttach");
        auto* activity = root->AddComponent<GeneralAttachActivity>();
        auto* injector = root->AddComponent<RadicalAttachInjector>();
        injector->AllowItem = c.allow;
        injector->AreaComponent = GameObject::Create("Area", root->transform())->AddComponent<LessonAttachArea>();
        for (int i = 0; i < c.items; ++i) {
            auto* item = GameObject::Create("Item", root->transform());
            RadicalAttachInjector::DragItem record;
            record.Visual = item->transform();
            record.DragComponent = item->AddComponent<LessonDragItem>();
            record.CharacterSetups = SetupsOf(NewSetup(item->transform()));
            injector->ItemList.push_back(record);
        }
        // Both counts are asked before Inject, as they tell how many characters to draw, so they
        // must already use the clamped allowance.
        EXPECT_EQ(injector->GetCorrectCharacterCount(), c.expectedAllow);
        EXPECT_EQ(injector->GetJamCharacterCount(), c.items - c.expectedAllow);
        ASSERT_TRUE(injector->Inject(C(1), c.correctSet, c.jamSet).IsCompletedSuccessfully());
        std::multiset<int> onArea, jam;
        for (auto* allowed : injector->AreaComponent->AllowItems()) onArea.insert(allowed->GetComponentInChildren<RecordingSetup>()->forcedID);
        for (auto* item : activity->JamItems()) jam.insert(item->GetComponentInChildren<RecordingSetup>()->forcedID);
        EXPECT_EQ(onArea, c.onArea) << c.allow << " of " << c.items;
        EXPECT_EQ(jam, c.jam) << c.allow << " of " << c.items;
        EXPECT_EQ(injector->AreaComponent->CurrentCharacter->ID, 1) << "the area stands for the radical";
    }
}

TEST_F(CharacterInjectionTest, PairTemplatesInjectAsManyPairsAsTheyHaveJamCharacters) {
    auto* root = GameObject::Create("Pairs");
    auto* injector = root->AddComponent<LessonCharacterInjector>();
    std::vector<CharacterCard*> cards;
    for (int i = 0; i < 4; ++i) {
        auto* question = GameObject::Create("Question", root->transform());
        // Each card starts at its own x, from 0 to 3, so the check at the end can tell whether two
        // cards landed on the same place.
        question->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        cards.push_back(question->AddComponent<CharacterCard>());
        injector->interactPairs.push_back({question->transform(), cards.back(), {}, {}});
    }
    // Four pairs, one of them for the lesson character, leave three for jam.
    EXPECT_EQ(injector->GetJamCharacterCount(), 3);
    // Only two jam characters are given although three are wanted, so three pairs are filled and
    // the fourth is left alone.
    ASSERT_TRUE(injector->Inject(C(1), {}, Cs({11, 12})).IsCompletedSuccessfully());
    EXPECT_EQ(cards[0]->character, C(1));
    EXPECT_EQ(cards[1]->character, C(11));
    EXPECT_EQ(cards[2]->character, C(12));
    EXPECT_EQ(cards[3]->character, nullptr);  // keeps its authored content
    std::set<float> places;
    for (auto* card : cards) places.insert(card->transform()->position().x);
    // Only asks that four different places are taken, not which card is where, so the pairs may
    // change places but never stack.
    EXPECT_EQ(places.size(), 4u);
}

TEST_F(CharacterInjectionTest, AForcedCardKeepsItsCharacterThroughTheSectorsSetupPass) {
    // The loader fetches its card by this path, so the prefab has to be registered before the
    // first Setup.
    engine::Resources::RegisterPrefab(CharacterCardLoader::RESOURCES_PATH, [](engine::Transform* parent) {
        auto* card = GameObject::Create("CharacterCard", parent);
        card->AddComponent<CharacterCard>();
        return card;
    });
    auto* loader = GameObject::Create("Loader")->AddComponent<CharacterCardLoader>();
    // On a loader that has not been forced, the plain Setup does take effect. This shows that the
    // later call with the same ID is ignored because of the forcing.
    loader->Setup(1);
    ASSERT_NE(loader->Card(), nullptr);
    EXPECT_EQ(loader->Card()->character, C(1));
    loader->ForceSetup(12);  // an injected jam card
    loader->Setup(1);        // the sector's pass with the lesson character
    EXPECT_EQ(loader->Card()->character, C(12));
    // One frame passes before the children are counted, so that a card replaced by ForceSetup has
    // had time to go.
    Step();
    EXPECT_EQ(loader->transform()->childCount(), 1);
}

TEST_F(CharacterInjectionTest, AssetsGoToTheSlotsOfTheirNameOrToTheItemsOfTheirKind) {
    engine::Resources::RegisterPrefab("Pictures/Apple", [](engine::Transform* parent) { return GameObject::Create("Apple", parent); });
    engine::Resources::RegisterPrefab("Pictures/Stone", [](engine::Transform* parent) { return GameObject::Create("Stone", parent); });
    auto* root = GameObject::Create("Sector");
    auto* helper = root->AddComponent<LessonAssetInjectorHelper>();
    auto* named = GameObject::Create("Slot", root->transform())->AddComponent<LessonAssetInjector>();
    named->assetName = "Fruit";
    auto* unmatched = GameObject::Create("Other", root->transform())->AddComponent<LessonAssetInjector>();
    // No asset has this name, so the slot must stay empty and not take whatever is available.
    unmatched->assetName = "Nothing";
    helper->injectAssets = {{"Fruit", engine::AssetRef::Resource("Pictures/Apple")}};
    helper->Inject();
    ASSERT_EQ(named->transform()->childCount(), 1);
    // The "(Clone)" ending shows that the prefab was instantiated under the slot.
    EXPECT_EQ(named->transform()->GetChild(0)->gameObject()->name(), "Apple(Clone)");
    EXPECT_EQ(unmatched->transform()->childCount(), 0);

    // Placing a tap injector below the same helper changes how its second Inject works: assets now
    // go by whether an item is correct or jam, not by the name of a slot.
    auto* tapRoot = GameObject::Create("Tap", root->transform());
    auto* tap = tapRoot->AddComponent<TapInjector>();
    // The correct item is made first, so index 0 below is the correct one and index 1 the jam one.
    for (bool correct : {true, false}) {
        auto* item = GameObject::Create("Item", tapRoot->transform());
        auto* object = item->AddComponent<GeneralTapObject>();
        object->correct = correct;
        // The item's asset injector is given no name here. It gets its asset through this record
        // alone.
        tap->tapItems.push_back({object, item->transform(), {}, {}, {}, item->AddComponent<LessonAssetInjector>()});
    }
    helper->jamAssets = {{"Jam", engine::AssetRef::Resource("Pictures/Stone")}};
    helper->Inject();
    EXPECT_EQ(tap->tapItems[0].AssetInjector->transform()->GetChild(0)->gameObject()->name(), "Apple(Clone)");
    EXPECT_EQ(tap->tapItems[1].AssetInjector->transform()->GetChild(0)->gameObject()->name(), "Stone(Clone)");
    // The one child is still the apple from the first Inject; the second call neither added
    // another nor took it away.
    EXPECT_EQ(named->transform()->childCount(), 1);  // in override mode only the overriders place assets
}

TEST_F(CharacterInjectionTest, LoadersHandTheirSettingsToTheActivityTheyLoad) {
    engine::Resources::RegisterPrefab("Lesson/Activities/Connect", [](engine::Transform* parent) {
        auto* root = GameObject::Create("Connect", parent);
        // The activity sits on a child and not on the prefab's root, so the loader has to search
        // below what it has loaded.
        GameObject::Create("Cards", root->transform())->AddComponent<ConnectCardsActivity>();
        return root;
    });
    engine::Resources::RegisterPrefab("Lesson/Activities/Read", [](engine::Transform* parent) {
        auto* root = GameObject::Create("Read", parent);
        root->AddComponent<ReadCharacterLesson>();
        return root;
    });
    auto* connect = GameObject::Create("ConnectLoader")->AddComponent<ConnectActivityLoader>();
    connect->holder.activityPrefab = engine::AssetRef::Resource("Lesson/Activities/Connect");
    // Set before loading, because the loader passes its settings on when it loads the activity.
    connect->immediatlyHide = true;
    connect->LoadActivity();
    auto* loaded = connect->LoadedActivity();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->HideImmediatly);
    connect->LoadActivity();  // loads once
    EXPECT_EQ(connect->LoadedActivity(), loaded);
    // The second call must return the same activity and must not leave another copy beside it.
    EXPECT_EQ(connect->transform()->childCount(), 1);
    // Called on the loader after loading, and it must reach the activity that is already there.
    connect->SetEnableActivity(false);
    EXPECT_FALSE(loaded->IsActivityAllowed());

    auto* read = GameObject::Create("ReadLoader")->AddComponent<ReadActivityLoader>();
    read->holder.activityPrefab = engine::AssetRef::Resource("Lesson/Activities/Read");
    read->useTeachingBoard = false;
    // The loader is given only a number. The check on _myCharacter shows that it was turned into
    // the dictionary's entry for 12.
    read->SetID(12);
    read->LoadActivity();
    auto* reading = dynamic_cast<ReadCharacterLesson*>(read->Activity());
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->_myCharacter, C(12));
    EXPECT_FALSE(reading->useTeachingBoard);

    // A game that takes a character list gets the loader's; any other activity loads as it is.
    engine::Resources::RegisterPrefab("Lesson/Activities/Game", [](engine::Transform* parent) {
        auto* root = GameObject::Create("Game", parent);
        root->AddComponent<ListedGame>();
        return root;
    });
    auto* game = GameObject::Create("GameLoader")->AddComponent<MiniGameLoader>();
    game->holder.activityPrefab = engine::AssetRef::Resource("Lesson/Activities/Game");
    // The order is not ascending on purpose: a loader that sorted or rebuilt the list would fail
    // the comparison.
    game->characterIDList = "3,1,2";
    game->LoadActivity();
    auto* listed = dynamic_cast<ListedGame*>(game->Activity());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->CharacterIDListStr(), "3,1,2");
    auto* plain = GameObject::Create("PlainLoader")->AddComponent<MiniGameLoader>();
    plain->holder.activityPrefab = engine::AssetRef::Resource("Lesson/Activities/Read");
    // This prefab's activity is expected to load normally even though the loader has a list that
    // it cannot hand over.
    plain->characterIDList = "3";
    plain->LoadActivity();
    EXPECT_NE(dynamic_cast<ReadCharacterLesson*>(plain->Activity()), nullptr);
}

}  // namespace
}  // namespace TB::QL::Lesson
