/*
 * Builds the mini-game menu under a canvas and runs its opening, its closing and the pages shown
 * after a game. Place creates the nodes hidden; DoStartLogic refreshes the list and shows it once
 * the accessibility check grants it. After a game, ShowResults takes the proficiency changes from
 * the main hub's start action and opens the result page, whose closing leads to ShowStars and then
 * to Unblock. The input blocker stays in place across both pages, and _blocking pairs its adding
 * with its removal. Callbacks hold an engine::Ref to the menu and test it, since the menu may be
 * gone when they run.
 */
#include "app/minigames/Menu/MiniGameMenu.h"

#include <any>
#include <string>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/core/InputBlocker.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RuntimeDataManager.h"
#include "app/minigames/MiniGameAccessibilityChecker.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/Menu/MiniGameObtainStarsPageController.h"
#include "app/minigames/Menu/MiniGameResultPageController.h"
#include "app/utils/ContentRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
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

// The overriding order sorts the node apart from its place in the tree; the raycaster goes with
// the new canvas so that the graphics on it can take taps.
UINode OwnCanvas(const UINode& node, int order) {
    auto* canvas = node.Add<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    node.Add<engine::ui::GraphicRaycaster>();
    return node;
}

const Character* Lookup(int id) {
    const Character* character = nullptr;
    return CharacterDictionary::GetCharacter(id, character) ? character : nullptr;
}

}  // namespace

MiniGameMenu* MiniGameMenu::Place(const UINode& canvas) {
    UINode visual = OwnCanvas(canvas.Child("MiniGameMenu").Stretch(), SortingOrder);
    visual.AddImage(Color(0.98f, 0.95f, 0.86f, 1.0f));
    auto* menu = visual.Add<MiniGameMenu>();
    auto* select = visual.Add<MiniGameSelect>();
    select->Visual = visual.gameObject();
    select->cardsSortingOrder = CardsSortingOrder;
    LoadContentRecord(LogTag, MiniGameSelectScriptObject::AssetPath, select->SelectionData);
    UINode title = visual.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -130.0f}).Size({800.0f, 120.0f});
    title.AddText("小游戏", 84)->SetColor(Ink);
    select->title = title.gameObject()->transform();
    // A little below the middle, clear of the title.
    select->_gameItemParent = visual.Child("GameItems").Position({0.0f, -40.0f}).Size({0.0f, 0.0f}).gameObject()->transform();
    // A carousel: the cards at the screen's edges are the next ones peeking in, a swipe away.
    select->_gameItemParent->gameObject()->SetTag(engine::ui::UIBuilder::CarouselTag);
    menu->miniGameSelect = select;
    // The pages hang beside the menu's node, not under it, so hiding the menu does not hide them.
    menu->pagesParent = OwnCanvas(canvas.Child("MiniGamePages").Stretch(), PagesSortingOrder).gameObject()->transform();
    visual.gameObject()->SetActive(false);
    return menu;
}

void MiniGameMenu::Setup() {
    if (!miniGameSelect) return;
    miniGameSelect->SetVisualVisible(false);
    miniGameSelect->CheckRemoteState();
}

void MiniGameMenu::DoStartLogic(std::function<void(bool)> callback) {
    engine::Ref<MiniGameMenu> self(this);
    MiniGameAccessibilityChecker::CheckAccessibility([self, callback](bool granted) {
        // A missing menu, a refusal and a missing select list all end the same way: the callback
        // gets false and nothing is shown.
        if (!self || !granted || !self->miniGameSelect) {
            if (callback) callback(false);
            return;
        }
        MiniGameSelect* select = self->miniGameSelect.get();
        select->CheckRemoteState();
        // The list and its icons are brought up to date and the last selection is dropped before
        // the visual is shown, so the menu does not open on old contents.
        select->refreshListData();
        select->UpdateDownloadIconState();
        select->curSelection = nullptr;
        select->enableInteracte = true;
        select->SetVisualVisible(true);
        Common::GeneralSoundPlayer::PlaySound("QL_SFX_ClickOpenMenu");
        // Started only when it is not already playing, so that opening the menu again does not
        // play it a second time.
        if (!Common::GeneralSoundPlayer::IsPlaying("Game01")) Common::GeneralSoundPlayer::PlaySound("Game01");
        select->ToggleEnable(true);
        if (callback) callback(true);
    });
}

void MiniGameMenu::DoStopLogic(std::function<void()> finish) {
    if (!miniGameSelect) {
        if (finish) finish();
        return;
    }
    // With a scene selected, this branch only leaves that scene and returns; it neither disables
    // the menu nor calls finish.
    if (miniGameSelect->IsInSelectedScene()) {
        miniGameSelect->ExitSelectedScene(nullptr);
        return;
    }
    miniGameSelect->ToggleEnable(false);
    // finish runs while the menu is still visible; the visual is hidden after it.
    if (finish) finish();
    miniGameSelect->SetVisualVisible(false);
}

bool MiniGameMenu::IsInSelectedScene() const { return miniGameSelect && miniGameSelect->IsInSelectedScene(); }

void MiniGameMenu::ExitSelectedScene(std::function<void()> finish) {
    if (miniGameSelect) miniGameSelect->ExitSelectedScene(std::move(finish));
    else if (finish) finish();
}

bool MiniGameMenu::IsShown() const { return miniGameSelect && miniGameSelect->Visual && miniGameSelect->Visual->activeSelf(); }

int MiniGameMenu::GetStarByProficiency(int proficiency) {
    if (proficiency >= 900) return 3;
    if (proficiency >= 750) return 2;
    if (proficiency >= 500) return 1;
    return 0;
}

// Lists the characters whose change carried them over a star threshold, with the level reached.
// The earlier level comes from now - change: 760 after +30 was 730, so one star became two and the
// character is listed with 2; 740 after +30 was 710, one star both times, and is left out.
std::vector<std::pair<const Character*, int>> MiniGameMenu::StarsEarned(const std::vector<std::pair<int, int>>& changes) {
    std::vector<std::pair<const Character*, int>> earned;
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    if (!data) return earned;
    for (const auto& [id, change] : changes) {
        int now = 0;
        if (change <= 0 || !data->GetProficiency(id, now)) continue;
        const int level = GetStarByProficiency(now);
        const Character* character = Lookup(id);
        if (character && level >= 1 && level > GetStarByProficiency(now - change)) earned.emplace_back(character, level);
    }
    return earned;
}

bool MiniGameMenu::ShowResults() {
    auto& action = RuntimeDataManager::MainHubStartAction;
    if (!action.HasAction(MainHubStartAction::ActionType::MiniGameMenu)) return false;
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type, so whoever sets the action must store exactly this vector type.
    const auto* carried = std::any_cast<std::vector<std::pair<int, int>>>(&action.Parameter());
    if (!carried) return false;
    // Copied because carried points into the action, which is cleared below, while the page's
    // callback needs the changes later.
    const std::vector<std::pair<int, int>> changes = *carried;
    std::string up, down;
    std::vector<const Character*> right, wrong;
    for (const auto& [id, change] : changes) {
        // Changes of zero and IDs the dictionary does not know go on neither list.
        const Character* character = change == 0 ? nullptr : Lookup(id);
        if (!character) continue;
        (change > 0 ? right : wrong).push_back(character);
        std::string& list = change > 0 ? up : down;
        list += (list.empty() ? "" : " ") + character->CharacterName + (change > 0 ? "+" : "") + std::to_string(change);
    }
    MiniGameLog::Log(LogTag, "after the game, right: " + (up.empty() ? std::string("none") : up) +
                              "; wrong: " + (down.empty() ? std::string("none") : down));
    action.ClearAction();
    // With nobody to show, the action still counts as handled, and no blocker is added.
    if (right.empty() && wrong.empty()) return true;
    Core::InputBlocker::AddBlocker(this);
    _blocking = true;
    engine::Ref<MiniGameMenu> self(this);
    Cards::MiniGameResultPageController::Show(pagesParent ? pagesParent.get() : transform(), right, wrong, [self, changes] {
        MiniGameLog::Log(LogTag, "result page closed");
        if (self) self->ShowStars(changes);
    });
    MiniGameLog::Log(LogTag, "result page shown");
    return true;
}

void MiniGameMenu::ShowStars(const std::vector<std::pair<int, int>>& changes) {
    const auto earned = StarsEarned(changes);
    // Without a new star no second page opens whose closing could release the blocker, so it is
    // released here.
    if (earned.empty()) {
        Unblock();
        return;
    }
    std::string list;
    for (const auto& [character, level] : earned) list += (list.empty() ? "" : " ") + character->CharacterName + "★" + std::to_string(level);
    engine::Ref<MiniGameMenu> self(this);
    Cards::MiniGameObtainStarsPageController::Show(pagesParent ? pagesParent.get() : transform(), earned, [self] {
        MiniGameLog::Log(LogTag, "star page closed");
        if (self) self->Unblock();
    });
    MiniGameLog::Log(LogTag, "star page shown: " + list);
}

void MiniGameMenu::Unblock() {
    // The flag lets this be called again without effect, as when OnDestroy comes after the pages
    // have closed normally.
    if (!_blocking) return;
    _blocking = false;
    Core::InputBlocker::RemoveBlocker(this);
}

void MiniGameMenu::LateUpdate() {
    // The carousel sorts its cards by their sorting groups; each card draws on its own canvas.
    if (miniGameSelect) miniGameSelect->SyncCardOrders();
}

// If the menu is destroyed with a page open, the page's callback finds no menu to unblock, so the
// blocker is released here.
void MiniGameMenu::OnDestroy() { Unblock(); }

}  // namespace TB::QL::MainHub
