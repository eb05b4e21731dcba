#include "app/minigames/Menu/MiniGameMenu.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include "app/minigames/Menu/MiniGameResultPageController.h"

#include <algorithm>
#include <any>
#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameLog.h"
#include "app/core/SceneName.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/data/RuntimeDataManager.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/ContentRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::MainHub {

using DataManagement::RuntimeDataManager;
using engine::Color;
using engine::ui::UINode;

namespace {

constexpr const char* LogTag = "MiniGameMenu";
const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);
const Color Open(0.72f, 0.9f, 0.6f, 1.0f);
const Color Shut(0.78f, 0.78f, 0.78f, 1.0f);

void PlayInMiniGameScene(MiniGameType type) {
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Normal;
    RuntimeDataManager::CurrentMiniGameType = type;
    Common::LoaderHelper::LoadScene(Common::SceneName::MiniGame);
}

}  // namespace

std::string MiniGameMenu::LockedPrompt(int missing) { return LockedPromptStart + std::to_string(missing) + LockedPromptEnd; }

MiniGameMenu* MiniGameMenu::Place(const UINode& canvas) {
    UINode visual = canvas.Child("MiniGameMenu").Stretch();
    // A canvas of its own above the hub's art, which is drawn in front of the hub's canvas.
    auto* own = visual.Add<engine::ui::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(SortingOrder);
    visual.Add<engine::ui::GraphicRaycaster>();
    visual.AddImage(Color(0.98f, 0.95f, 0.86f, 1.0f));
    visual.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -120.0f}).Size({800.0f, 120.0f}).AddText("小游戏", 84)->SetColor(Ink);
    auto* menu = visual.Add<MiniGameMenu>();
    menu->Visual = visual.gameObject();
    MiniGameSelectScriptObject list;
    LoadContentRecord(LogTag, MiniGameSelectScriptObject::AssetPath, list);
    // Four cards a row, in the list's order.
    constexpr int PerRow = 4;
    for (size_t i = 0; i < list.GameList.size(); ++i) {
        const auto& game = list.GameList[i];
        const float x = (static_cast<float>(i % PerRow) - 1.5f) * 400.0f;
        const float y = 180.0f - static_cast<float>(i / PerRow) * 260.0f;
        UINode card = visual.Child(std::string("MiniGame_") + ToString(game.GameType)).Position({x, y}).Size({360.0f, 220.0f});
        Card made;
        made.type = game.GameType;
        made.button = card.AddButton(game.ChineseName, 64);
        card.Get<engine::ui::Image>()->SetColor(Open);
        card.gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->SetColor(Ink);
        // On a plate of its own, so it reads whatever the card shows beneath.
        UINode plate = card.Child("LockPlate").Anchors({0.06f, 0.04f}, {0.94f, 0.32f});
        plate.AddImage(Color(1.0f, 0.97f, 0.9f, 1.0f))->SetRaycastTarget(false);
        made.prompt = plate.Child("LockPrompt").Stretch().AddText("", 34);
        made.prompt->SetColor(Color(0.55f, 0.2f, 0.15f, 1.0f));
        made.prompt->SetRaycastTarget(false);
        const size_t index = menu->cards.size();
        engine::Ref<MiniGameMenu> self(menu);
        made.button->onClick().AddListener(engine::Delegate<void()>([self, index] {
            if (self) self->OnCardClick(index);
        }));
        menu->cards.push_back(made);
    }
    visual.gameObject()->SetActive(false);
    return menu;
}

void MiniGameMenu::Show() {
    refreshListData();
    if (Visual) Visual->SetActive(true);
}

void MiniGameMenu::Hide() {
    if (Visual) Visual->SetActive(false);
}

bool MiniGameMenu::IsShown() const { return Visual && Visual->activeSelf(); }

void MiniGameMenu::refreshListData() {
    const auto unlocked = MiniGameManager::GetUnlockedList();
    const int learned = MiniGameManager::LearnedCharacterCount();
    for (auto& card : cards) {
        card.locked = std::find(unlocked.begin(), unlocked.end(), card.type) == unlocked.end();
        const int needed = LessonConfigsContainer::GetMiniGameUnlockCharacterCount(card.type);
        if (card.prompt) {
            card.prompt->SetText(card.locked ? LockedPrompt(std::max(needed - learned, 1)) : std::string());
            card.prompt->transform()->parent()->gameObject()->SetActive(card.locked);
        }
        if (card.button && card.button->targetGraphic()) card.button->targetGraphic()->SetColor(card.locked ? Shut : Open);
    }
}

void MiniGameMenu::OnCardClick(size_t index) {
    if (index >= cards.size()) return;
    const Card& card = cards[index];
    QLAnalytics::LogEvent("MiniGameSelect", {{"GameName", ToString(card.type)}, {"Unlocked", card.locked ? "False" : "True"}});
    if (card.locked) {
        MiniGameLog::Log(LogTag, ToString(card.type) + std::string(" is locked"));
        if (card.button) ::TB::QL::Utils::InteractTweener::Shake(card.button->transform());
        return;
    }
    MiniGameLog::Log(LogTag, std::string("playing ") + ToString(card.type));
    if (loadGame) loadGame(card.type);
    else PlayInMiniGameScene(card.type);
}

bool MiniGameMenu::ShowResults(engine::Transform* parent) {
    auto& action = RuntimeDataManager::MainHubStartAction;
    if (!action.HasAction(MainHubStartAction::ActionType::MiniGameMenu)) return false;
    const auto* changes = std::any_cast<std::vector<std::pair<int, int>>>(&action.Parameter());
    if (!changes) return false;
    std::string up, down;
    std::vector<const Character*> right, wrong;
    for (const auto& [id, change] : *changes) {
        const Character* character = nullptr;
        if (change == 0 || !CharacterDictionary::GetCharacter(id, character) || !character) continue;
        (change > 0 ? right : wrong).push_back(character);
        std::string& list = change > 0 ? up : down;
        list += (list.empty() ? "" : " ") + character->CharacterName + (change > 0 ? "+" : "") + std::to_string(change);
    }
    MiniGameLog::Log(LogTag, "after the game, right: " + (up.empty() ? std::string("none") : up) +
                              "; wrong: " + (down.empty() ? std::string("none") : down));
    action.ClearAction();
    if (parent && !(right.empty() && wrong.empty())) {
        Cards::MiniGameResultPageController::Show(parent, right, wrong, [] { MiniGameLog::Log(LogTag, "result page closed"); });
        MiniGameLog::Log(LogTag, "result page shown");
    }
    return true;
}

}  // namespace TB::QL::MainHub
