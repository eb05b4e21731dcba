#include "app/minigames/Menu/MiniGameMenu.h"

#include <gmock/gmock.h>

#include <vector>

#include "../hub/LibraryFixture.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/data/MiniGameUnlockConfigs.h"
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
        menu = MiniGameMenu::Place(engine::ui::UINode::CreateCanvas("Canvas"));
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
    EXPECT_TRUE(MiniGameMenu::ShowResults());
    EXPECT_TRUE(log().Contains("MiniGameMenu: after the game, right: 一+20; wrong: 三-15"));
    EXPECT_FALSE(action.HasAction());
}

}  // namespace
}  // namespace TB::QL::MainHub
