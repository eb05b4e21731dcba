#include "app/minigames/Menu/MiniGameMenu.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "../hub/LibraryFixture.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "app/core/InputBlocker.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/data/MiniGameUnlockConfigs.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/minigames/Menu/MiniGameObtainStarsCharacterCard.h"
#include "app/minigames/Menu/MiniGameObtainStarsPageController.h"
#include "app/minigames/Menu/MiniGameResultPageController.h"
#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::MainHub {
namespace {

using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;

const Character* Get(int id) {
    const Character* character = nullptr;
    CharacterDictionary::GetCharacter(id, character);
    return character;
}

// Three listed games: the caterpillar opens with 2 learnt characters, the surfing course with 4
// and the egg shooting with the default 5. The menu's canvas is drawn by an orthographic camera of
// size 5 at the origin, as the hub's is.
class MiniGameMenuTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        MiniGameUnlockConfigs unlocks;
        unlocks.Datas = {{MiniGameType::Caterpillar, 2}, {MiniGameType::Surfing, 4}};
        WriteResource("MiniGame/MiniGameConfigs.json", engine::Json::ToJson(unlocks));
        MiniGameSelectScriptObject list;
        list.GameList = {{"毛毛虫", MiniGameType::Caterpillar, "", ""}, {"冲浪", MiniGameType::Surfing, "", ""}, {"射蛋", MiniGameType::ShootEgg, "", ""}};
        WriteResource("MiniGame/MiniGameSelectScriptObject.json", engine::Json::ToJson(list));
        auto* eye = engine::GameObject::Create("Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        MiniGameLog::OnLogLine().Add(engine::Delegate<void(std::string)>([this](std::string line) { lines.push_back(std::move(line)); }));
    }
    // A menu for the child, set up and opened as the hub's module does.
    MiniGameMenu* Open(const std::map<int, int>& child) {
        SetChild(child);
        auto* menu = MiniGameMenu::Place(engine::ui::UIBuilder::CreateCanvas("Canvas", nullptr, camera, {1920.0f, 1080.0f}, 0.5f));
        menu->miniGameSelect->playGame = [this](MiniGameType type) { played.push_back(type); };
        menu->Setup();
        bool opened = false;
        menu->DoStartLogic([&](bool ok) { opened = ok; });
        EXPECT_TRUE(opened);
        RunFor(1.0f);
        return menu;
    }
    static std::vector<MiniGameType> Order(const MiniGameMenu& menu) {
        std::vector<MiniGameType> types;
        for (const auto& card : menu.miniGameSelect->selectionList) types.push_back(card->GameData.GameType);
        return types;
    }
    engine::Camera* camera = nullptr;
    std::vector<MiniGameType> played;
    std::vector<std::string> lines;
};

// The radical 亻 counts for neither the lock shown nor the tap. Open games come first, later list
// entries first within a group; a locked card is grey with its prompt and a tap only shakes it.
TEST_F(MiniGameMenuTest, CardsSortLockAndOpenByOneCountOfLearntCharacters) {
    using T = MiniGameType;
    struct Case {
        std::map<int, int> child;
        std::vector<T> order;
        std::vector<const char*> prompts;
    };
    for (const Case& c : {Case{{{1, 500}, {20001, 500}}, {T::ShootEgg, T::Surfing, T::Caterpillar}, {"再学习 4 个字解锁", "再学习 3 个字解锁", "再学习 1 个字解锁"}},
                          Case{{{1, 500}, {2, 500}, {20001, 500}}, {T::Caterpillar, T::ShootEgg, T::Surfing}, {"", "再学习 3 个字解锁", "再学习 2 个字解锁"}},
                          Case{{{1, 500}, {2, 500}, {3, 500}, {4, 500}}, {T::Surfing, T::Caterpillar, T::ShootEgg}, {"", "", "再学习 1 个字解锁"}}}) {
        played.clear();
        MiniGameMenu* menu = Open(c.child);
        EXPECT_EQ(Order(*menu), c.order);
        MiniGameSelection* open = nullptr;
        for (size_t i = 0; i < 3; ++i) {
            auto& card = menu->miniGameSelect->selectionList[i];
            const bool locked = c.prompts[i][0] != '\0';
            EXPECT_EQ(card->isLocked(), locked) << i;
            EXPECT_EQ(card->IsGrey(), locked) << i;
            EXPECT_EQ(card->unlockStar->LessonNumberText->text(), c.prompts[i]) << i;
            EXPECT_EQ(card->unlockStar->promptNode->activeSelf(), locked) << i;
            if (locked) card->Tapper->Press();
            else if (!open) open = card.get();
        }
        RunFor(1.0f);
        EXPECT_TRUE(played.empty()) << "a locked card never opens";
        if (open) {
            open->Tapper->Press();
            RunFor(1.0f);
            EXPECT_THAT(played, ElementsAre(open->GameData.GameType));
        }
        engine::Destroy(menu->gameObject());
        RunFor(0.1f);
    }
}

// A locked card says why in the hub's voice, unless that voice still speaks, and always knocks.
TEST_F(MiniGameMenuTest, ALockedCardPlaysTheLockedVoiceOnceAtATimeThenTheKnock) {
    using TBCommon::testing::Info;
    auto* sounds = TBCommon::testing::MakePlayer({{Info("QLC_VO_MiniGameLocked", {2.0f}), Info("QLC_SFX_MiniGameLocked", {0.3f}),
                                                   Info("QLC_SFX_ButtonTapLite", {0.3f})}},
                                                 "HubSoundPlayer");
    sounds->gameObject()->AddComponent<Common::GeneralSoundPlayer>();
    MiniGameMenu* menu = Open({{1, 500}});
    MiniGameSelection* locked = menu->miniGameSelect->selectionList.back().get();
    ASSERT_TRUE(locked->isLocked());
    const auto playing = [sounds](const char* name) { return sounds->IsSoundPlaying(name); };

    locked->Tapper->Press();
    Step();
    EXPECT_TRUE(playing("QLC_VO_MiniGameLocked"));
    EXPECT_TRUE(playing("QLC_SFX_MiniGameLocked"));
    EXPECT_EQ(sounds->liveEventCount(), 2);
    RunFor(0.5f);
    EXPECT_FALSE(playing("QLC_SFX_MiniGameLocked"));

    locked->Tapper->Press();
    Step();
    EXPECT_TRUE(playing("QLC_SFX_MiniGameLocked")) << "the knock comes with every tap";
    EXPECT_EQ(sounds->liveEventCount(), 2) << "the voice still speaking is not started again";
    RunFor(2.0f);
    EXPECT_FALSE(playing("QLC_VO_MiniGameLocked"));

    locked->Tapper->Press();
    Step();
    EXPECT_TRUE(playing("QLC_VO_MiniGameLocked")) << "once it is over the next tap says it again";
    EXPECT_FALSE(playing("QLC_SFX_ButtonTapLite"));
    EXPECT_TRUE(played.empty());
}

// The first card stands at the centre 1.7 times its size and in front; its neighbour 3.6 units
// right (1.6 steps of 2.25) at 1.14, the next at 7.2 units, past 4.5, at its own size. Tapping an open card slides the others
// out of view and brings it to the middle at 1.2.
TEST_F(MiniGameMenuTest, TheCarouselLaysTheCardsOutAndTheTappedCardGoesToTheMiddle) {
    MiniGameMenu* menu = Open({{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}});
    const auto& cards = menu->miniGameSelect->selectionList;
    const float centre = menu->miniGameSelect->_gameItemParent->position().x;
    const float expected[][2] = {{0.0f, 1.7f}, {3.6f, 1.14f}, {7.2f, 1.0f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(cards[i]->transform()->position().x - centre, expected[i][0], 1e-3f) << i;
        EXPECT_NEAR(cards[i]->transform()->localScale().x, expected[i][1], 1e-3f) << i;
    }
    const auto order = [&](size_t i) { return cards[i]->GetComponent<engine::ui::Canvas>()->sortingOrder(); };
    EXPECT_GT(order(0), order(1));
    EXPECT_GT(order(1), order(2));
    EXPECT_GT(order(2), MiniGameMenu::SortingOrder);

    cards[1]->Tapper->Press();
    RunFor(1.0f);
    EXPECT_NEAR(cards[1]->transform()->position().x, menu->miniGameSelect->transform()->position().x, 1e-3f);
    EXPECT_NEAR(cards[1]->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
    EXPECT_TRUE(menu->IsInSelectedScene());
}

// The back key while a card is in the middle: the card returns, the others come back, the title
// comes to its place 4 units above the menu's middle (from wherever it was, here out of the
// screen) and the menu stays open for the next tap.
TEST_F(MiniGameMenuTest, StoppingWithACardInTheMiddleOnlyBringsItBack) {
    MiniGameMenu* menu = Open({{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}});
    auto& cards = menu->miniGameSelect->selectionList;
    menu->miniGameSelect->playGame = [](MiniGameType) {};
    cards[1]->Tapper->Press();
    RunFor(1.0f);
    engine::Transform* title = menu->miniGameSelect->title.get();
    ASSERT_NE(title, nullptr);
    const float unit = title->parent()->lossyScale().y;
    title->SetLocalPosition({0.0f, 6.0f / unit, 0.0f});
    bool finished = false;
    menu->DoStopLogic([&] { finished = true; });
    RunFor(0.15f);
    const float halfway = title->localPosition().y * unit;
    EXPECT_GT(halfway, 4.0f);
    EXPECT_LT(halfway, 6.0f);
    RunFor(1.35f);
    EXPECT_NEAR(title->localPosition().y * unit, 4.0f, 1e-3f);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_FALSE(menu->IsInSelectedScene());
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    EXPECT_NEAR(cards[1]->transform()->localScale().x, 1.14f, 1e-3f);
    EXPECT_TRUE(menu->miniGameSelect->enableInteracte);
    menu->DoStopLogic([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(MiniGameMenuTest, StarLevelsRiseOnlyAcrossTheirBands) {
    EXPECT_THAT((std::vector<int>{MiniGameMenu::GetStarByProficiency(499), MiniGameMenu::GetStarByProficiency(500), MiniGameMenu::GetStarByProficiency(749),
                                  MiniGameMenu::GetStarByProficiency(750), MiniGameMenu::GetStarByProficiency(899), MiniGameMenu::GetStarByProficiency(900)}),
                ElementsAre(0, 1, 1, 2, 2, 3));
    // Now: 1 at 760 (from 740), 2 at 520 (from 480), 3 at 700 (from 600), 4 at 900 (from 880),
    // 5 at 400 (down from 450).
    SetChild({{1, 760}, {2, 520}, {3, 700}, {4, 900}, {5, 400}});
    const auto earned = MiniGameMenu::StarsEarned({{1, 20}, {2, 40}, {3, 100}, {4, 20}, {5, -50}});
    ASSERT_EQ(earned.size(), 3u);
    EXPECT_EQ(earned[0], std::make_pair(Get(1), 2));
    EXPECT_EQ(earned[1], std::make_pair(Get(2), 1));
    EXPECT_EQ(earned[2], std::make_pair(Get(4), 3));
}

// Back from a game: the result page, then the star page of the characters that rose a band; play
// code gets no tap until both are gone. A menu request without changes is left for the hub.
TEST_F(MiniGameMenuTest, AfterAGameTheResultPageThenTheStarPageShowAndTheActionIsCleared) {
    MiniGameMenu* menu = Open({{1, 760}, {2, 500}, {3, 485}});
    auto& action = RuntimeDataManager::MainHubStartAction;
    action.SetAction(MainHubStartAction::ActionType::MiniGameMenu);
    EXPECT_FALSE(menu->ShowResults());
    EXPECT_TRUE(action.HasAction());
    action.SetAction(MainHubStartAction::ActionType::MiniGameMenu, std::vector<std::pair<int, int>>{{1, 20}, {2, 0}, {3, -15}});
    lines.clear();
    EXPECT_TRUE(menu->ShowResults());
    EXPECT_FALSE(action.HasAction());
    EXPECT_NE(Cards::MiniGameResultPageController::Current(), nullptr);
    EXPECT_FALSE(Core::InputBlocker::AllowTap());
    RunFor(7.6f);
    EXPECT_EQ(Cards::MiniGameResultPageController::Current(), nullptr);
    auto* stars = Cards::MiniGameObtainStarsPageController::Current();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->_characterLayoutGroup->childCount(), 1);
    EXPECT_EQ(stars->_characterLayoutGroup->GetChild(0)->GetComponent<Cards::MiniGameObtainStarsCharacterCard>()->StarCount(), 2);
    RunFor(6.5f);
    EXPECT_EQ(Cards::MiniGameObtainStarsPageController::Current(), nullptr);
    EXPECT_EQ(Core::InputBlocker::BlockerCount(), 0);
    EXPECT_THAT(lines, ElementsAre("MiniGameMenu: after the game, right: 一+20; wrong: 三-15", "MiniGameMenu: result page shown",
                                   "MiniGameMenu: result page closed", "MiniGameMenu: star page shown: 一★2", "MiniGameMenu: star page closed"));

    action.SetAction(MainHubStartAction::ActionType::MiniGameMenu, std::vector<std::pair<int, int>>{{1, 0}});
    EXPECT_TRUE(menu->ShowResults());
    EXPECT_FALSE(action.HasAction()) << "changes of 0 show no page, yet the action is cleared";
    EXPECT_EQ(Cards::MiniGameResultPageController::Current(), nullptr);
    EXPECT_EQ(Core::InputBlocker::BlockerCount(), 0);
}

// The page slides in after 1.25 s, its skip button wakes at 2.75 s and it ends at 7.5 s; a second
// page asked for meanwhile is not shown and never calls back. At most ten cards a section.
TEST_F(MiniGameMenuTest, TheResultPageKeepsItsTimingAndShowsOnePageAtATime) {
    using Cards::MiniGameResultPageController;
    std::vector<const Character*> right;
    for (int id = 1; id <= 8; ++id) {
        right.push_back(Get(id));
        right.push_back(Get(id));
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

// The skip button wakes at 2.35 s and the page ends at 6.35 s, or at once on a skip; a second page
// meanwhile is ignored. A card of 2 stars lights two of its three slots.
TEST_F(MiniGameMenuTest, TheStarPageKeepsItsTimingAndItsSkip) {
    using Cards::MiniGameObtainStarsPageController;
    auto* canvas = engine::ui::UIBuilder::CreateCanvas("Pages").gameObject()->transform();
    int closed = 0, second = 0;
    MiniGameObtainStarsPageController::Show(canvas, {{Get(1), 2}, {Get(2), 1}}, [&] { ++closed; });
    MiniGameObtainStarsPageController::Show(canvas, {{Get(3), 3}}, [&] { ++second; });
    auto* page = MiniGameObtainStarsPageController::Current();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_characterLayoutGroup->childCount(), 2);
    auto* card = page->_characterLayoutGroup->GetChild(0)->GetComponent<Cards::MiniGameObtainStarsCharacterCard>();
    std::vector<bool> lit;
    for (const auto& star : card->_stars) lit.push_back(star->color() == card->_lightAsset);
    EXPECT_THAT(lit, ElementsAre(true, true, false));
    EXPECT_FALSE(page->_titleBar->gameObject()->activeSelf());
    RunFor(2.3f);
    EXPECT_TRUE(page->_titleBar->gameObject()->activeSelf());
    EXPECT_NEAR(page->_bigStar->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(page->_skipButton->interactable());
    RunFor(0.1f);
    EXPECT_TRUE(page->_skipButton->interactable());
    RunFor(3.9f);
    EXPECT_EQ(closed, 0);
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(MiniGameObtainStarsPageController::Current(), nullptr);

    MiniGameObtainStarsPageController::Show(canvas, {{Get(3), 3}}, [&] { ++second; });
    RunFor(2.4f);
    MiniGameObtainStarsPageController::Current()->_skipButton->Press();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(MiniGameObtainStarsPageController::Current(), nullptr);
}

}  // namespace
}  // namespace TB::QL::MainHub
