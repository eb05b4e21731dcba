// The card library window and the trophy page, built from the edition's own prefab files.
#include <gmock/gmock.h>

#include <cmath>

#include <filesystem>
#include <string>
#include <vector>

#include "app/cards/CardsCharacterLibrary.h"
#include "app/cards/QRCodeCharacterCard.h"
#include "app/cards/CardsRegistry.h"
#include "app/cards/CardsScenes.h"
#include "app/cards/HubIconHead.h"
#include "app/cards/NewCharacterLearnedHint.h"
#include "app/cards/ToggleTabGroup.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/cards/TrophyPage.h"
#include "app/data/LearningDataFixture.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/Resources.h"
#include "engine/testing/FileText.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Cards {
namespace {

using ::testing::ElementsAre;
using Common::Popup::QLPopupManager;
using DataManagement::RuntimeDataManager;

// Chapter 1: lesson 1 Lesson [1 2 3 2 20001], 2 Practice [4] (no card lesson), 3 Comprehensive [3 5];
// chapter 2: lesson 8 Lesson [6 7]; chapter 12 (level 2): lesson 78 Lesson [8].
class CardLibraryTest : public LearningDataFixture {
protected:
    // Builds the learning data before a window is opened: dictionary, lesson catalogue, prefab
    // files, registered types and last an empty record list. With no records, characters count as
    // not learned until a test calls SetProficiency.
    void SetUp() override {
        LearningDataFixture::SetUp();
        engine::ui::UIBuilder::EnsureEventSystem();
        const char* names[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
        std::vector<Character> characters;
        for (int id = 1; id <= 8; ++id) characters.push_back(Make(id, names[id - 1], "yi1"));
        characters.push_back(Make(20001, "亻", "ren2"));
        WriteDictionary(characters);
        LessonConfigsContainer catalogue;
        // Lesson ids are places in the catalogue: the gaps are challenges without characters.
        auto add = [&](int id, LessonType type, std::vector<int> ids, int chapter) {
            // Fills the places up to the wanted id: after lesson 3, adding lesson 8 first makes
            // the challenges 4 to 7. Seven ids share a chapter, so gap 9 gets (9 - 1) / 7 + 1 = 2
            // and gap 77 gets 11. Lessons must be added in rising order, or id and place no longer
            // agree.
            while (static_cast<int>(catalogue.lessonConfigs.size()) + 1 < id) {
                const int gap = static_cast<int>(catalogue.lessonConfigs.size()) + 1;
                catalogue.lessonConfigs.emplace_back(gap, LessonInfo{LessonType::Challenge, gap, {}, "BGM_Lesson"},
                                                     std::vector<LessonConfigsAction>{}, (gap - 1) / 7 + 1,
                                                     std::vector<LessonConfigsTask>{}, 0);
            }
            catalogue.lessonConfigs.emplace_back(id, LessonInfo{type, id, std::move(ids), "BGM_Lesson"},
                                                 std::vector<LessonConfigsAction>{}, chapter, std::vector<LessonConfigsTask>{}, 0);
        };
        add(1, LessonType::Lesson, {1, 2, 3, 2, 20001}, 1);
        add(2, LessonType::Practice, {4}, 1);
        add(3, LessonType::Comprehensive, {3, 5}, 1);
        add(8, LessonType::Lesson, {6, 7}, 2);
        add(78, LessonType::Lesson, {8}, 12);
        // The second phase begins at lesson 78, whose only character is 8; the trophy page test
        // expects that one as its start character.
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 77, 1, 3}, {LessonPhase::Phase2, 78, 1, 78, 1}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameConfigs.json", R"({"Datas":[]})");
        for (const std::string path : {"QLPopup/CardsCharacterLibrary", "MainHub/Trophy/TrophyPage"}) CopyContent(path);
        // Covers both levels: ten chapters in the first and sixteen in the second.
        for (int chapter = 1; chapter <= 26; ++chapter)
            CopyContent(TrophyModuleManager::ChapterIconPath(chapter).c_str());
        // The popup templates and the component types have to be registered before a window is
        // built from the copied prefabs.
        Common::Popup::QLPopupTemplates::Register();
        CardsRegistry::RegisterTypes();
        auto data = std::make_shared<DataManagement::StorageData>();
        data->Character = std::make_shared<DataManagement::CharactersData>();
        RuntimeDataManager::StorageData = data;
    }

    // Copies a prefab from the source tree under the same relative path, so the tests run on the
    // real layout and fail if it no longer fits the code.
    void CopyContent(const std::string& path) {
        const auto source = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources" / (path + ".prefab.json");
        WriteResource(path + ".prefab.json", engine::testing::FileText(source));
    }

    // Appends without looking for an existing record, so call it once per character; a test that
    // changes a value replaces the whole list instead.
    static void SetProficiency(int id, int proficiency) {
        auto& records = RuntimeDataManager::CurrentCharactersData()->characterDatas;
        records.emplace_back(id, proficiency, false, 1);
    }

    // Opens the library the way the app does, through the trophy manager, and gives the popup time
    // to appear. A characterId of -1 means no card is chosen. Returns null if the popup did not
    // open; the callback counts the closings.
    CardsCharacterLibrary* Open(const std::string& accessPoint, int characterId) {
        TrophyModuleManager::Instance().OpenCharacterLibrary(accessPoint, characterId, [this] { ++closed; });
        RunFor(0.2f);
        return QLPopupManager::GetPopup<CardsCharacterLibrary>();
    }

    // Reads the names from the cards on screen, in grid order, so they can differ from the
    // characters in the grid's data.
    static std::vector<std::string> ShownNames(const ChapterGrid& grid) {
        std::vector<std::string> names;
        for (const auto& card : grid.Cards()) names.push_back(card->text->text());
        return names;
    }

    // Raised by the callback that Open passes to the library.
    int closed = 0;
};

// The three card colours come from the records: 150 gives red, no record gives grey and 750 gives
// green.
TEST_F(CardLibraryTest, OpeningOnNoCardShowsLevelOneAtTheTopWithTheChaptersOfItsCardLessons) {
    SetProficiency(1, 150);
    SetProficiency(3, 750);
    auto* library = Open("QRCode", -1);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->CurrentIndex(), 0);
    const auto tabs = library->Tabs()->Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->text()->text(), "<size=90>1级</size>\n\n（1-7）");
    EXPECT_FALSE(tabs[0]->button()->interactable()) << "the shown level's tab";
    EXPECT_TRUE(tabs[1]->button()->interactable());

    const auto& grids = library->layout->Grids();
    ASSERT_EQ(grids.size(), 10u) << "chapters 1-10 of level 1";
    const ChapterData& first = grids[0]->Data();
    std::vector<int> ids;
    for (const auto& entry : first.Characters) ids.push_back(entry.Id);
    // Lesson 1 is [1 2 3 2 20001] and drops its second 2. Lesson 3 then adds its own 3 and 5, so 3
    // stands twice in the chapter.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 20001, 3, 5)) << "repeats go inside a lesson only; the practice is no card lesson";
    EXPECT_EQ(first.Characters[0].Type, CardRules::CardType::Red);
    EXPECT_EQ(first.Characters[1].Type, CardRules::CardType::Grey);
    EXPECT_EQ(first.Characters[2].Type, CardRules::CardType::Green);
    // The radical 20001 stays in the data but gets no card, so six entries make five cards.
    EXPECT_THAT(ShownNames(*grids[0]), ElementsAre("一", "二", "三", "三", "五")) << "no card for the radical";
    // 1 is the top of the scroll range and 0 its bottom.
    EXPECT_FLOAT_EQ(library->layout->scroller->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(library->details->IsShown());

    // The second level, and back: grids are rebuilt for the new range.
    tabs[1]->button()->onClick().Invoke();
    EXPECT_EQ(library->CurrentIndex(), 1);
    // Level two runs from chapter 11 to 26, so index 1 is chapter 12.
    EXPECT_EQ(library->layout->Grids().size(), 16u);
    EXPECT_EQ(library->layout->Grids()[1]->Data().ChapterId, 12);
    EXPECT_FALSE(tabs[1]->button()->interactable());
}

// GetChapterId gives the chapter and the place inside it. An unknown id falls back to the first
// place of chapter 1, so the caller always has somewhere to scroll to.
TEST_F(CardLibraryTest, OpeningOnACharacterOfLevelTwoSelectsItsTabAndScrollsToItsChapter) {
    auto* library = Open("DictButton", 8);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->CurrentIndex(), 1);
    EXPECT_EQ(library->layout->GetChapterId(8), std::make_pair(12, 0));
    EXPECT_EQ(library->layout->GetChapterId(99), std::make_pair(1, 0)) << "an id no chapter holds";
    // Row 0 of the second chapter of the range, over a 10 000-unit content with 900 visible.
    EXPECT_NEAR(CardsGridLayout::ScrollPositionFor(12, 0, 11, 10000, 900), 1.0f - 1530.0f / 9100.0f, 1e-5f);
    // Place 13 at six cards a row is row 13 / 6 = 2, and two rows of 240 units make 480.
    EXPECT_NEAR(CardsGridLayout::ScrollPositionFor(11, 13, 11, 10000, 900), 1.0f - 2 * 240.0f / 9100.0f, 1e-5f)
        << "six cards a row";
    // The content is shorter than the view, so the way to scroll would be 500 - 900 = -400; the
    // position has to stay at the top instead of being computed from that.
    EXPECT_FLOAT_EQ(CardsGridLayout::ScrollPositionFor(11, 0, 11, 500, 900), 1.0f) << "nothing to scroll";
}

TEST_F(CardLibraryTest, ACardOpensItsPageAndLeavingForItsLessonClosesTheLibraryWithTheWayBack) {
    SetProficiency(2, 500);
    auto* library = Open("QRCode", -1);
    ASSERT_NE(library, nullptr);
    library->OpenCardDetails(2);
    EXPECT_TRUE(library->details->IsShown());
    EXPECT_EQ(library->details->Page()->characterText->text(), "二");
    library->details->Hide();
    EXPECT_FALSE(library->details->IsShown());

    // An id without a character leaves the page hidden and is reported in the log.
    library->OpenCardDetails(404);
    EXPECT_FALSE(library->details->IsShown());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "can't find character 404!")) << log().Dump();

    // The page's study button starts the jump after its check; the library's part comes first.
    library->OpenCardDetails(2);
    auto& manager = TrophyModuleManager::Instance();
    library->details->Page()->_studyButton->onClick().Invoke();
    // The jump does not happen inside the click, so the test lets time pass before it looks at the
    // result.
    RunFor(0.5f);
    // The record from before the practice is kept so that the library can later show what changed.
    // It is asserted first because the next line reads through the optional.
    ASSERT_TRUE(manager.LastEnterPracticeCharacterData.has_value());
    EXPECT_EQ(manager.LastEnterPracticeCharacterData->proficiency, 500);
    auto& action = RuntimeDataManager::MainHubStartAction;
    EXPECT_TRUE(action.HasAction(MainHubStartAction::ActionType::CharacterLibrary));
    // The parameter is the character whose card was left, which tells the library where to open on
    // the way back.
    int parameter = 0;
    EXPECT_TRUE(action.GetParam(parameter));
    EXPECT_EQ(parameter, 2);
    // Leaving for the lesson closes the library and runs the callback given to Open, once.
    EXPECT_EQ(closed, 1);
}

TEST_F(CardLibraryTest, ReopeningAfterALessonShowsWhatChanged) {
    // Each star's fill as the card shows it, against the fills a proficiency gives.
    const auto showsStarsOf = [](const QRCodeCharacterCard& card, int proficiency) {
        // With a count of 3 and a fill of 0.5 the stars are 1, 1, 0.5 and then 0: those before the
        // last counted one are full and the last takes the fill. A count of 0 leaves them all
        // empty.
        int count = 0;
        float fill = 0;
        CardRules::GetStarCount(proficiency, count, fill);
        for (int i = 0; i < QRCodeCharacterCard::StarNumber; ++i) {
            const float expected = i < count - 1 ? 1.0f : (i == count - 1 ? fill : 0.0f);
            // The fill has been moved over time, so a small difference is allowed.
            if (std::abs(card.StarFill(i) - expected) > 0.01f) return false;
        }
        return true;
    };
    struct Case {
        int before;
        int now;
        bool celebration;  // first learned: the new-character hint instead of the stars' move
    };
    // The cases are a small gain, a large one, a first learning and no change. Only the third
    // starts from 0 and calls for the hint.
    for (const Case& c : std::vector<Case>{{500, 550, false}, {100, 700, false}, {0, 500, true}, {500, 500, false}}) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.now));
        // The stored list has the state after the lesson and the manager's record the state before
        // it, as if the child had just come back.
        RuntimeDataManager::CurrentCharactersData()->characterDatas = {{2, c.now, false, 1}};
        TrophyModuleManager::Instance().LastEnterPracticeCharacterData = DataManagement::CharacterData(2, c.before, false, 1);
        auto* library = Open("ReOpen", 2);
        ASSERT_NE(library, nullptr);
        EXPECT_FALSE(TrophyModuleManager::Instance().LastEnterPracticeCharacterData) << "the opening takes it";
        EXPECT_TRUE(library->details->IsShown());
        EXPECT_EQ(NewCharacterLearnedHintController::Instance() != nullptr, c.celebration);
        // The stars move only when the value changed and no hint is shown. For 0 to 500 the card
        // therefore has the stars of 500 from the start.
        const bool moves = c.before != c.now && !c.celebration;
        const QRCodeCharacterCard& card = *library->details->Page()->card;
        // The stars set are those before; the performance is under way.
        int count = 0;
        float fill = 0;
        CardRules::GetStarCount(moves ? c.before : c.now, count, fill);
        EXPECT_EQ(card.StarCount(), count);
        EXPECT_FLOAT_EQ(card.FillAmount(), fill);
        // Waits longer than the star performance takes, so the final fills are compared and not a
        // moment on the way.
        RunFor(2.0f * QRCodeCharacterCard::StarPerformanceDuration + 0.5f);
        EXPECT_TRUE(showsStarsOf(card, c.now));
        // The popup and the hint are both closed before the next case; a hint left from 0 to 500
        // would make the 500 to 500 case find one it must not have.
        QLPopupManager::HidePopup<CardsCharacterLibrary>({});
        if (auto* hint = NewCharacterLearnedHintController::Instance()) hint->Hide();
        RunFor(0.5f);
    }
}

// Uses the same catalogue and prefabs as the library tests, since tapping a chapter on this page
// opens the library.
class TrophyPageTest : public CardLibraryTest {
protected:
    // Shows the page under a new canvas and steps one frame before handing it out. The result can
    // be null, so callers assert it.
    TrophyPageController* Page() {
        holder = engine::ui::UIBuilder::CreateCanvas("Hub").gameObject();
        TrophyModuleManager::Instance().ShowTrophyPage(holder->transform());
        Step();
        return TrophyModuleManager::Instance().TrophyPage();
    }
    // The canvas object the page hangs under, null until Page() has run. A test can add the Trophy
    // module to it.
    engine::GameObject* holder = nullptr;
};

TEST_F(TrophyPageTest, EachLevelShowsItsChaptersWithCountsCupsAndLines) {
    // 450 is enough to count as learned but not as grasped, so the two numbers of a chapter
    // differ: 5/5 and 0/5.
    for (int id : {1, 2, 3, 4, 5}) SetProficiency(id, 450);
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    auto entries = page->ActiveEntries();
    ASSERT_EQ(entries.size(), 10u);
    // The total spans both levels: five learned in chapter 1, none of the two in chapter 2 and
    // none of the one in chapter 12 give 5/8.
    EXPECT_EQ(page->ProgressText()->text(), "5/8") << "both levels";
    EXPECT_EQ(page->Tabs()->Tabs()[0]->text()->text(), "<size=90>1级</size> （1-7）");

    // Chapter 1: every card learned, none mastered; chapter 2 none learned.
    EXPECT_EQ(entries[0]->LearnedText()->text(), "5/5");
    EXPECT_EQ(entries[0]->GraspedText()->text(), "0/5");
    EXPECT_TRUE(entries[0]->CupFilled());
    EXPECT_FALSE(entries[0]->line->activeSelf()) << "the level's first chapter has no line";
    EXPECT_FALSE(entries[0]->dotLine->activeSelf());
    EXPECT_EQ(entries[1]->LearnedText()->text(), "0/2");
    EXPECT_FALSE(entries[1]->CupFilled());
    // From the second chapter on a line leads to the entry; it is the dotted one here, with
    // nothing learned in the chapter.
    EXPECT_TRUE(entries[1]->dotLine->activeSelf());
    EXPECT_FALSE(entries[1]->objectToDisable->activeSelf());
    EXPECT_EQ(entries[1]->frame1->color(), engine::Color(0.8f, 0.8f, 0.8f, 1)) << "grey when nothing is learned";
    EXPECT_NE(entries[0]->frame1->color(), engine::Color(0.8f, 0.8f, 0.8f, 1)) << "the chapter's colour";

    page->Tabs()->Tabs()[1]->button()->onClick().Invoke();
    EXPECT_EQ(page->ActiveEntries().size(), 16u);
    EXPECT_EQ(page->ActiveEntries()[0]->Chapter(), 11);
    EXPECT_EQ(page->StartCharacterId(), 8) << "the first character of the second phase";
    page->Tabs()->Tabs()[0]->button()->onClick().Invoke();
    // Going back from sixteen chapters to ten must not leave the extra entries active.
    EXPECT_EQ(page->ActiveEntries().size(), 10u) << "the last six entries rest";
}

// The library can be reached from this page in two ways: by a tap on a chapter, and by a start
// action that is waiting when the Trophy module starts.
TEST_F(TrophyPageTest, AChapterOpensTheLibraryOnItsFirstCharacterAndTheStartActionReopensIt) {
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    page->HandleOnChapterTap(2);
    RunFor(0.2f);
    auto* library = QLPopupManager::GetPopup<CardsCharacterLibrary>();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->StartCharacterId(), 6) << "chapter 2's first character in the catalogue";
    // Closed first, so that the library found later can only be the one the start action opened.
    QLPopupManager::HidePopup<CardsCharacterLibrary>({});
    RunFor(0.2f);

    auto& action = RuntimeDataManager::MainHubStartAction;
    action.SetAction(MainHubStartAction::ActionType::CharacterLibrary, 7);
    auto* trophy = holder->AddComponent<Trophy>();
    bool started = false;
    trophy->StartModule([&started] { started = true; });
    RunFor(0.2f);
    EXPECT_TRUE(started);
    // If the action stayed, the next start of the module would open the library again.
    EXPECT_FALSE(action.HasAction()) << "the action is used up";
    ASSERT_NE(QLPopupManager::GetPopup<CardsCharacterLibrary>(), nullptr);
    // 7 is the action's parameter and not the first character of its chapter, which is 6, so this
    // shows that the parameter was used.
    EXPECT_EQ(QLPopupManager::GetPopup<CardsCharacterLibrary>()->StartCharacterId(), 7);
}

}  // namespace
}  // namespace TB::QL::Cards

namespace TB::QL::Cards {
namespace {

TEST_F(CardLibraryTest, TheMiniGameModuleMakesTheMenuWhenItStartsAndRemovesItWhenItStops) {
    WriteResource("MiniGame/MiniGameSelectScriptObject.json", R"({"GameList":[]})");
    // The menu comes from a builder function registered under its path, so no prefab file has to
    // be copied for it.
    engine::Resources::RegisterPrefab(MiniGame::MinigameMenuPath, &MiniGame::BuildMenu);
    auto* module = engine::ui::UIBuilder::CreateCanvas("Hub").Child("MiniGame").Stretch().Add<MiniGame>();
    // Counts the callbacks of the starts and the stop together.
    int calls = 0;
    module->StartModule([&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "at once";
    ASSERT_NE(module->Menu(), nullptr);
    // A start while the module already runs still has to call back, or its caller would wait for
    // ever.
    module->StartModule([&calls] { ++calls; });
    RunFor(0.5f);
    const auto* first = module->Menu();
    EXPECT_EQ(module->Menu(), first) << "one menu while the module runs";
    module->StopModule([&calls] { ++calls; });
    // Two starts and one stop make three. The stop reports at once, while the menu itself is
    // removed during the time run below.
    EXPECT_EQ(calls, 3);
    RunFor(1.0f);
    EXPECT_EQ(module->Menu(), nullptr);
    // Counts the children too, so no leftover object may stay under the module.
    EXPECT_EQ(module->transform()->childCount(), 0);
}

}  // namespace
}  // namespace TB::QL::Cards

namespace TB::QL::Cards {
namespace {

// With no child to go by, the icon can't choose between the two heads, so it shows both and hides
// the name.
TEST_F(CardLibraryTest, WithNobodyLoggedInTheHeadIconShowsBothHeadsAndNoName) {
    auto* root = engine::ui::UIBuilder::CreateCanvas("Hub").gameObject();
    auto* head = root->AddComponent<HubIconHead>();
    head->_maleHead = engine::GameObject::Create("Male", root->transform());
    head->_femaleHead = engine::GameObject::Create("Female", root->transform());
    // Switched off beforehand, so finding it active later proves that the component turned it on.
    head->_femaleHead->SetActive(false);
    head->_childNameHolder = engine::GameObject::Create("Name", root->transform());
    // The fields are filled in after AddComponent, so the icon's state is checked only after a
    // frame has run with them in place.
    Step();
    EXPECT_TRUE(head->_maleHead->activeSelf());
    EXPECT_TRUE(head->_femaleHead->activeSelf());
    EXPECT_FALSE(head->_childNameHolder->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Cards
