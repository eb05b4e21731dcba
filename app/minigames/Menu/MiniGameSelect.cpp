/*
 * Builds the carousel of game cards and takes a tap through to the start of the game.
 * CheckRemoteState reads the unlocked list, creates the sorted cards once and subscribes to
 * progress, content and touch events. A tap passes OnClick's drag and lock checks, LoadMiniGame
 * makes sure that the content is there, and MoveToCenter brings the card forward before the game
 * starts; ExitSelectedScene plays that move backwards. The flag enableInteracte closes the menu to
 * further taps from an accepted tap until the way back is finished or the content check fails.
 */
#include "app/minigames/Menu/MiniGameSelect.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::MainHub {

using DataManagement::RuntimeDataManager;
using engine::Color;
using engine::ui::UINode;

namespace {

constexpr const char* LogTag = "MiniGameMenu";
const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);

// A paper colour per game, so neighbouring cards tell apart.
Color PaperColor(MiniGameType type) {
    static const Color papers[] = {{0.72f, 0.9f, 0.6f, 1.0f},  {0.62f, 0.82f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.45f, 1.0f},
                                   {0.98f, 0.7f, 0.72f, 1.0f}, {0.8f, 0.72f, 1.0f, 1.0f},  {0.6f, 0.9f, 0.86f, 1.0f}};
    // The colours repeat after six types: a type with the value 7 gets papers[1].
    return papers[static_cast<size_t>(type) % std::size(papers)];
}

// The card template: paper, picture, name, lock plate, "new" mark and download mark, drawn on a
// canvas of its own so that its carousel order decides what covers what.
MiniGameSelection* MakeCard(engine::Transform* parent, const MiniGameSelectScriptObject::Game& game) {
    UINode card = UINode(engine::GameObject::CreateUI(std::string("MiniGame_") + ToString(game.GameType), parent)).Size({200.0f, 260.0f});
    auto* canvas = card.Add<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    card.Add<engine::ui::GraphicRaycaster>();
    auto* selection = card.Add<MiniGameSelection>();
    selection->PaperSVG = card.AddImage(PaperColor(game.GameType));
    selection->Tapper = card.Add<engine::ui::Button>();
    // The paper is the graphic the button works with; the picture, the texts and the plates above
    // it have their raycast target switched off so that they don't take the touch.
    selection->Tapper->SetTargetGraphic(selection->PaperSVG.get());
    UINode picture = card.Child("Content").Anchors({0.08f, 0.34f}, {0.92f, 0.94f}).Size({0.0f, 0.0f});
    selection->ContentSVG = picture.AddImage(Color(1.0f, 0.98f, 0.92f, 1.0f));
    selection->ContentSVG->SetRaycastTarget(false);
    // The game's first character stands in for its picture.
    auto* glyph = picture.Child("Glyph").Stretch().AddText(game.ChineseName.substr(0, std::min<size_t>(3, game.ChineseName.size())), 96);
    glyph->SetColor(Ink);
    glyph->SetRaycastTarget(false);
    selection->GameNameText = card.Child("GameName").Anchors({0.0f, 0.15f}, {1.0f, 0.34f}).Size({0.0f, 0.0f}).AddText("", 40);
    selection->GameNameText->SetRaycastTarget(false);
    UINode lock = card.Child("UnlockStar").Anchors({0.03f, 0.02f}, {0.97f, 0.15f}).Size({0.0f, 0.0f});
    auto* star = lock.Add<UnlockStar>();
    UINode prompt = lock.Child("Prompt").Stretch();
    prompt.AddImage(Color(1.0f, 0.97f, 0.9f, 1.0f))->SetRaycastTarget(false);
    star->promptNode = prompt.gameObject();
    star->LessonNumberText = prompt.Child("LessonNumber").Stretch().AddText("", 20);
    star->LessonNumberText->SetColor(Color(0.55f, 0.2f, 0.15f, 1.0f));
    star->LessonNumberText->SetRaycastTarget(false);
    UINode mark = card.Child("NewMark").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-24.0f, -24.0f}).Size({56.0f, 56.0f});
    mark.AddImage(Color(0.92f, 0.25f, 0.2f, 1.0f))->SetRaycastTarget(false);
    mark.Child("Text").Stretch().AddText("新", 32)->SetColor(Color::white());
    star->newMark = mark.gameObject();
    star->ToggleNewMark(false);
    selection->unlockStar = star;
    // badgeView and newMark are the same object, so hiding it through either one hides it for
    // both.
    selection->badgeView = mark.gameObject();
    UINode download = card.Child("DownloadIcon").Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({28.0f, -28.0f}).Size({48.0f, 48.0f});
    download.AddText("↓", 40)->SetColor(Ink);
    selection->downloadIcon = download.gameObject();
    download.gameObject()->SetActive(false);
    selection->allSvgs = {selection->PaperSVG, selection->ContentSVG};
    return selection;
}

}  // namespace

// Can be called again: the unlocked list is read anew each time, while the cards are built and the
// events subscribed only once. The list has to be read before initList, whose sort order depends
// on it.
void MiniGameSelect::CheckRemoteState() {
    unlockedList = MiniGameManager::GetUnlockedList();
    initList();
    if (_listening) return;
    _listening = true;
    GameManager::OnGameStateUpdate().Add(engine::Bind(this, &MiniGameSelect::HandleOnProgressUpdate));
    Core::DownloadContents::RemoteContentsManager::OnDownloadContentsUpdate().Add(engine::Bind(this, &MiniGameSelect::HandleOnRemoteContentsUpdate));
    TBCommon::TBInput::OnTouchDown.Add(engine::Bind(this, &MiniGameSelect::HandleOnTouchDown));
}

void MiniGameSelect::initList() {
    // The order of the cards is fixed by the first call. A game unlocked later changes its look
    // through refreshListData but keeps its place.
    if (hasInitList) return;
    hasInitList = true;
    const auto& games = SelectionData.GameList;
    const int count = static_cast<int>(games.size());
    std::vector<int> order(games.size());
    std::iota(order.begin(), order.end(), 0);
    // Adding `count` lifts every unlocked game above every locked one: of 6 games, index 2 has the
    // key 8 when unlocked and 2 when locked.
    const auto key = [&](int i) {
        const bool unlocked = std::find(unlockedList.begin(), unlockedList.end(), games[static_cast<size_t>(i)].GameType) != unlockedList.end();
        return i + (unlocked ? count : 0);
    };
    const auto day = [&](int i) { return LessonConfigsContainer::GetMiniGameUnlockDay(ToString(games[static_cast<size_t>(i)].GameType)); };
    // The earlier unlock day comes first; within a day the higher key wins, so unlocked games lead
    // and later entries of the list come before earlier ones. Of 6 games, indices 1 (locked), 3
    // and 4 (both unlocked) with the same day have the keys 1, 9 and 10 and end up as 4, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int dayA = day(a), dayB = day(b);
        return dayA != dayB ? dayA < dayB : key(a) > key(b);
    });
    std::vector<engine::Transform*> transforms;
    // The callbacks below are kept by the cards and the carousel, so each one checks through this
    // reference that the menu still exists.
    engine::Ref<MiniGameSelect> self(this);
    for (const int i : order) {
        const auto& game = games[static_cast<size_t>(i)];
        sortedGameList.push_back(game);
        MiniGameSelection* card = MakeCard(_gameItemParent.get(), game);
        card->gameObject()->SetActive(true);
        // The size before the card is added is its own index, so the first card gets 0 and the
        // index fits selectionList, sortedGameList and `transforms` alike.
        card->SetData(static_cast<int>(selectionList.size()), game, [self](MiniGameSelection* tapped) {
            if (self) self->OnClick(tapped);
        });
        selectionList.emplace_back(card);
        transforms.push_back(card->transform());
    }
    const engine::Vector3 centre = _gameItemParent->position();
    // The cards are seen by the camera of the canvas they are on, on its plane.
    auto* canvas = _gameItemParent->gameObject()->GetComponentInParent<engine::ui::Canvas>();
    cardsMenu = std::make_unique<ScrollCardsMenu>(transforms, engine::Vector2{centre.x, centre.y}, canvas ? canvas->rootCanvas()->worldCamera() : nullptr, centre.z);
    // Sums the path of the finger, not its distance from the start: moves of (3, -4) and (2, 1)
    // add up to 10, and a drag out and back still counts as a drag.
    cardsMenu->onTouchingEvent = [self](TBCommon::TBTouch* touch) {
        if (self && touch) self->_dragDistance += std::fabs(touch->deltaPosition.x) + std::fabs(touch->deltaPosition.y);
    };
    cardsMenu->onTouchingUpEvent = [self](TBCommon::TBTouch*) {
        if (!self) return;
        // The distance is reset on release, so the frame number is what tells OnClick that the
        // click arriving with this release belongs to a drag.
        if (self->_dragDistance > TapSlop) self->_dragReleasedFrame = engine::Time::frameCount();
        self->_dragDistance = 0.0f;
    };
    cardsMenu->SetCardInterval(CardInterval, CenterScale, ScaleDistance, 0);
    SyncCardOrders();
}

// Copies each card's order in the carousel to its canvas: a base of 11 and a group order of 3 give
// 14, and a card without a group gets the base alone. The canvases don't follow by themselves, so
// this has to run again after the carousel reorders its cards.
void MiniGameSelect::SyncCardOrders() {
    for (auto& card : selectionList) {
        if (!card) continue;
        auto* canvas = card->gameObject()->GetComponent<engine::ui::Canvas>();
        auto* group = card->gameObject()->GetComponent<engine::SortingGroup>();
        const int order = cardsSortingOrder + (group ? group->sortingOrder() : 0);
        if (canvas && canvas->sortingOrder() != order) canvas->SetSortingOrder(order);
    }
}

// Each new touch starts from zero, so movement left over from an earlier one can't turn a tap into
// a drag.
void MiniGameSelect::HandleOnTouchDown(TBCommon::TBTouch* /*touch*/) { _dragDistance = 0.0f; }

void MiniGameSelect::ToggleEnable(bool on) {
    // Before initList has run there is no carousel, and the call does nothing.
    if (cardsMenu) cardsMenu->ToggleFunction(on);
}

void MiniGameSelect::SetVisualVisible(bool visible) {
    if (Visual) Visual->SetActive(visible);
}

// Works from the stored unlockedList, so that list has to be brought up to date before the call.
void MiniGameSelect::refreshListData() {
    const int learned = MiniGameManager::LearnedCharacterCount();
    for (auto& card : selectionList) {
        if (!card) continue;
        // The same count that decides a tap (the unlocked list), so a card that looks open opens.
        const bool locked = std::find(unlockedList.begin(), unlockedList.end(), card->GameData.GameType) == unlockedList.end();
        const int needed = LessonConfigsContainer::GetMiniGameUnlockCharacterCount(card->GameData.GameType);
        if (card->unlockStar) {
            // The number on the lock never falls below 1: with 10 needed and 7 learned it is 3,
            // and with 12 learned on a card that is still locked, -2 becomes 1.
            card->unlockStar->SetLockViewByData(locked, std::max(needed - learned, 1));
            card->unlockStar->ToggleNewMark(false);
        }
        card->SetIsLocked(locked);
    }
}

void MiniGameSelect::UpdateDownloadIconState() {
    for (auto& card : selectionList)
        if (card) card->ToggleDownloadIcon(false, false);
}

void MiniGameSelect::HandleOnProgressUpdate(GameStateUpdateReason /*reason*/) {
    // The list is replaced first because refreshListData takes the lock state from it.
    unlockedList = MiniGameManager::GetUnlockedList();
    refreshListData();
}

void MiniGameSelect::HandleOnRemoteContentsUpdate() { UpdateDownloadIconState(); }

void MiniGameSelect::OnClick(MiniGameSelection* card) {
    if (!card || !enableInteracte) return;
    // A drag across the carousel that ends on a card is no tap: its click comes with the release.
    if (_dragDistance > TapSlop || engine::Time::frameCount() - _dragReleasedFrame <= 1) return;
    const MiniGameType type = card->GameData.GameType;
    const bool unlocked = std::find(unlockedList.begin(), unlockedList.end(), type) != unlockedList.end();
    // Logged after the drag check and before the branch, so taps on locked games are recorded and
    // swipes are not.
    QLAnalytics::LogEvent("MiniGameSelect", {{"GameName", ToString(type)}, {"Unlocked", unlocked ? "True" : "False"}});
    if (unlocked) {
        Common::GeneralSoundPlayer::PlaySound("QLC_SFX_ButtonTapLite");
        MiniGameLog::Log(LogTag, std::string("playing ") + ToString(type));
        LoadMiniGame(card);
        return;
    }
    MiniGameLog::Log(LogTag, ToString(type) + std::string(" is locked"));
    // The spoken hint is not started again while it is playing, whereas the lock sound and the
    // shake answer each tap.
    if (!Common::GeneralSoundPlayer::IsPlaying("QLC_VO_MiniGameLocked")) Common::GeneralSoundPlayer::PlaySound("QLC_VO_MiniGameLocked");
    Common::GeneralSoundPlayer::PlaySound("QLC_SFX_MiniGameLocked");
    card->ShakeLock();
}

// Taps are shut off before the content check, since its answer may come later and a second tap
// meanwhile would start another load.
void MiniGameSelect::LoadMiniGame(MiniGameSelection* card) {
    enableInteracte = false;
    Core::DownloadContents::RemoteContentUI::PrepareSpecialUIMessages("", "小游戏资源还未下载。如需使用，\n请下载资源包，大小约 [sizeInMb]Mb。", "小游戏资源努力搬运中……", "");
    const MiniGameType type = card->GameData.GameType;
    engine::Ref<MiniGameSelect> self(this);
    engine::Ref<MiniGameSelection> tapped(card);
    const auto answered = [self, tapped, type](bool ok) {
        // Cleared before the check of `self`, so the special texts set above don't linger when the
        // menu is gone by the time the answer comes.
        Core::DownloadContents::RemoteContentUI::ClearSpecialMessage();
        if (!self) return;
        if (!ok || !tapped) {
            MiniGameLog::Log(LogTag, std::string("the content of ") + ToString(type) + " is not on the device");
            // A refused download, or a card that no longer exists, leaves the menu as it was and
            // open to the next tap.
            self->enableInteracte = true;
            return;
        }
        // Remembered so that ExitSelectedScene knows which card to send back.
        self->curSelection = tapped;
        self->MoveToCenter(tapped.get(), [self, type] {
            if (!self) return;
            // When playGame is set it takes over the start completely: neither the runtime data
            // nor the scene is touched here.
            if (self->playGame) {
                self->playGame(type);
                return;
            }
            // The context and the type are stored before the load is requested, so they are in
            // place for the scene that it brings up.
            RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Normal;
            RuntimeDataManager::CurrentMiniGameType = type;
            Common::LoaderHelper::LoadScene(Common::SceneName::MiniGame);
        });
    };
    // A game that ships with the app needs no pack: asking would fetch other games' content first.
    if (Common::RemotePackageHelper::IsMiniGameInIPA(type)) {
        // Answers within this call, by the same path as the checker's reply, so both cases clear
        // the texts and move the card alike.
        answered(true);
        return;
    }
    const Cards::CardsAccessibilityChecker checker;
    if (type == MiniGameType::IceCream) checker.Check(Cards::CardsAccessibilityChecker::CheckType::Character, answered, 1);
    else checker.Check(Cards::CardsAccessibilityChecker::CheckType::MiniGame, answered);
}

// The carousel stops taking input first, so a swipe can't disturb the moves. The other cards' move
// gets no callback: `arrived` hangs on the chosen card alone, which goes to the menu's own
// position at SelectedScale.
void MiniGameSelect::MoveToCenter(MiniGameSelection* card, std::function<void()> arrived) {
    ToggleEnable(false);
    if (cardsMenu) cardsMenu->MoveAllCards(RotateCardsMenu::PositionAction::CenterToBottom, true, card->index, nullptr);
    if (card->unlockStar) card->unlockStar->ToggleNewMark(false);
    const float s = SelectedScale;
    card->MoveTo(transform()->position(), {s, s, s}, std::move(arrived));
}

// Runs in sequence: the chosen card moves back, then the carousel returns from the bottom, and
// only then are swipes and taps allowed again and `finish` called. If the menu is destroyed on the
// way, the chain stops and `finish` is not called.
void MiniGameSelect::ExitSelectedScene(std::function<void()> finish) {
    engine::Ref<MiniGameSelection> card = curSelection;
    // Cleared at once, so the menu no longer counts a card as selected while the way back is still
    // playing; the local reference carries the card through it.
    curSelection = nullptr;
    enableInteracte = false;
    MoveTitleIn();
    engine::Ref<MiniGameSelect> self(this);
    const auto back = [self, card, finish] {
        if (!self) return;
        const auto arrived = [self, finish] {
            if (!self) return;
            self->ToggleEnable(true);
            self->enableInteracte = true;
            if (finish) finish();
        };
        // Without a selected card the index is -1; without a carousel the last step runs straight
        // away.
        if (self->cardsMenu) self->cardsMenu->MoveAllCards(RotateCardsMenu::PositionAction::BottomToCenter, true, card ? card->index : -1, arrived);
        else arrived();
    };
    if (card) card->MoveBack(back);
    else back();
}

// The menu lays the title out in canvas pixels under a canvas scaled into the view: the world
// height is taken through the parent's scale.
void MiniGameSelect::MoveTitleIn() {
    if (!title) return;
    const engine::Transform* parent = title->parent();
    // A missing parent or a scale of zero falls back to 1, which keeps the division below valid.
    // Under a scale of 0.01 a world height of 3 becomes a local height of 300.
    const float unit = parent && parent->lossyScale().y > 0.0f ? parent->lossyScale().y : 1.0f;
    // Stops a move still under way, so that two tweens never pull at the title together.
    _titleTween.Kill();
    _titleTween = tween::LocalMoveY(title.get(), TitleLocalY / unit, TitleMoveDuration).SetEase(tween::Ease::InOutQuad);
}

// Undoes what CheckRemoteState and initList set up. The removals bind the same object and methods
// as the subscriptions did, and _listening skips them for a menu that never subscribed.
void MiniGameSelect::OnDestroy() {
    if (cardsMenu) cardsMenu->Clean();
    if (_listening) {
        GameManager::OnGameStateUpdate().Remove(engine::Bind(this, &MiniGameSelect::HandleOnProgressUpdate));
        Core::DownloadContents::RemoteContentsManager::OnDownloadContentsUpdate().Remove(engine::Bind(this, &MiniGameSelect::HandleOnRemoteContentsUpdate));
        TBCommon::TBInput::OnTouchDown.Remove(engine::Bind(this, &MiniGameSelect::HandleOnTouchDown));
        _listening = false;
    }
}

}  // namespace TB::QL::MainHub
