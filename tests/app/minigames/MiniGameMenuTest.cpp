#include "app/minigames/Menu/MiniGameMenu.h"

#include "app/data/CharacterDictionary.h"
#include "app/minigames/Menu/MiniGameResultPageController.h"
#include "engine/core/RectTransform.h"

#include <gmock/gmock.h>

#include <vector>

#include "../hub/LibraryFixture.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/data/MiniGameUnlockConfigs.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::MainHub {
namespace {

using DataManagement::RuntimeDataManager;

// Three listed games: the caterpillar opens with 2 learnt characters, the surfing course with 4
// and the egg shooting with the default 5.
class MiniGameMenuTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        MiniGameUnlockConfigs unlocks;
        unlocks.Datas = {{MiniGameType::Caterpillar, 2}, {MiniGameType::Surfing, 4}};
        WriteResource("MiniGame/MiniGameConfigs.json", engine::Json::ToJson(unlocks));
        MiniGameSelectScriptObject list;
        list.GameList = {{"毛毛虫", MiniGameType::Caterpillar, "", ""}, {"冲浪", MiniGameType::Surfing, "", ""}, {"射蛋", MiniGameType::ShootEgg, "", ""}};
        WriteResource("MiniGame/MiniGameSelectScriptObject.json", engine::Json::ToJson(list));
        menu = MiniGameMenu::Place(engine::ui::UIBuilder::CreateCanvas("Canvas"));
        menu->loadGame = [this](MiniGameType type) { loaded.push_back(type); };
    }
    MiniGameMenu* menu = nullptr;
    std::vector<MiniGameType> loaded;
};

// The radical 亻 counts for neither the lock shown nor the tap: with two characters and a radical
// learnt only the caterpillar opens, and a tap on a card that shows its lock does nothing.
TEST_F(MiniGameMenuTest, CardsLockAndOpenByOneCountOfLearntCharacters) {
    struct Case {
        std::map<int, int> child;
        std::vector<bool> locked;
        std::vector<const char*> prompts;
    };
    for (const Case& c : {Case{{{1, 500}, {20001, 500}}, {true, true, true}, {"再学习 1 个字解锁", "再学习 3 个字解锁", "再学习 4 个字解锁"}},
                          Case{{{1, 500}, {2, 500}, {20001, 500}}, {false, true, true}, {"", "再学习 2 个字解锁", "再学习 3 个字解锁"}},
                          Case{{{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}}, {false, false, false}, {"", "", ""}}}) {
        SetChild(c.child);
        loaded.clear();
        menu->Show();
        ASSERT_EQ(menu->cards.size(), 3u);
        std::vector<MiniGameType> opened;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(menu->cards[i].locked, c.locked[i]) << i;
            EXPECT_EQ(menu->cards[i].prompt->text(), c.prompts[i]) << i;
            menu->cards[i].button->Press();
            if (!c.locked[i]) opened.push_back(menu->cards[i].type);
        }
        EXPECT_EQ(loaded, opened);
    }
}

TEST_F(MiniGameMenuTest, AfterAGameItsChangesAreShownOnceAndTheActionIsCleared) {
    auto& action = RuntimeDataManager::MainHubStartAction;
    action.SetAction(MainHubStartAction::ActionType::MiniGameMenu);
    EXPECT_FALSE(MiniGameMenu::ShowResults()) << "a menu request without a game's changes is left for the hub";
    action.SetAction(MainHubStartAction::ActionType::MiniGameMenu, std::vector<std::pair<int, int>>{{1, 20}, {2, 0}, {3, -15}});
    std::vector<std::string> lines;
    MiniGameLog::OnLogLine().Add(engine::Delegate<void(std::string)>([&](std::string line) { lines.push_back(std::move(line)); }));
    EXPECT_TRUE(MiniGameMenu::ShowResults());
    EXPECT_THAT(lines, ::testing::ElementsAre("MiniGameMenu: after the game, right: 一+20; wrong: 三-15"));
    EXPECT_FALSE(action.HasAction());
}

// The page slides in after 1.25 s, its skip button wakes at 2.75 s and it ends at 7.5 s; a second
// page asked for meanwhile is not shown and never calls back. At most ten cards a section.
TEST_F(MiniGameMenuTest, TheResultPageKeepsItsTimingAndShowsOnePageAtATime) {
    using Cards::MiniGameResultPageController;
    std::vector<const Character*> right;
    for (int id = 1; id <= 8; ++id) {
        const Character* character = nullptr;
        CharacterDictionary::GetCharacter(id, character);
        right.push_back(character);
        right.push_back(character);
    }
    auto* canvas = engine::ui::UIBuilder::CreateCanvas("Pages").gameObject()->transform();
    int closed = 0, second = 0;
    MiniGameResultPageController::Show(canvas, right, {}, [&] { ++closed; });
    MiniGameResultPageController::Show(canvas, {}, right, [&] { ++second; });
    auto* page = MiniGameResultPageController::Current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_correctLayoutGroup->childCount(), 10);
    EXPECT_FALSE(page->_wrongRoot->gameObject()->activeSelf());
    RunFor(2.7f);
    EXPECT_FALSE(page->_skipButton->interactable());
    EXPECT_NEAR(page->_visual->anchoredPosition().y, 0.0f, 1.0f) << "the panel is in";
    RunFor(0.1f);
    EXPECT_TRUE(page->_skipButton->interactable());
    RunFor(4.6f);
    EXPECT_EQ(closed, 0);
    RunFor(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(MiniGameResultPageController::Current(), nullptr);
}

}  // namespace
}  // namespace TB::QL::MainHub
