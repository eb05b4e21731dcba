/*
 * Lays out the cards of a round and times what is seen before, between and after play.
 * SetSceneData fills ChoiceList and hands the same cards to the judge; StartGame, EndGame and
 * ReloadGame then lead through coroutines to OnGameStarted, OnGameEnd and OnGameReloaded. Each of
 * these events is raised after the routine's last wait, so listeners hear of a step once its time
 * has passed. A round that is not the last goes out with TransitionIn in Reward, and
 * corPlayReloadGame answers it with TransitionOut.
 */
#include "app/minigames/MemoryChallenge/MemoryChallengeSceneCtrl.h"

#include "app/data/Character.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/MiniGameManager.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

namespace {
constexpr const char* LogTag = "MemoryChallengeSceneCtrl";
}

// ChoiceList holds the base renderer type; entries that are empty or of another type are left out,
// so the result can be shorter than the list.
std::vector<MemoChgRenderer*> MemoryChallengeSceneCtrl::Cards() const {
    std::vector<MemoChgRenderer*> cards;
    for (const auto& choice : ChoiceList)
        if (auto* card = dynamic_cast<MemoChgRenderer*>(choice.get())) cards.push_back(card);
    return cards;
}

// Looked up at each call, not stored; it is null without a cover or without a renderer on it, so
// callers test the result.
engine::vector::VectorRenderer* MemoryChallengeSceneCtrl::CoverRenderer() const {
    return BackgroundCover ? BackgroundCover->GetComponent<engine::vector::VectorRenderer>() : nullptr;
}

void MemoryChallengeSceneCtrl::SetSceneData(const SceneControlData& data) {
    sceneControlData = data;
    std::vector<MemoChgRenderer*> cards = Cards();
    Utils::CommonUtils::RefreshRendererList<MemoChgRenderer>(static_cast<int>(data.mChoiceList.size()), cardTemplate.get(), cards, {}, true, false);
    // Cards() reads ChoiceList, so the refreshed cards are stored back for the start, end and
    // reload routines to find.
    ChoiceList.assign(cards.begin(), cards.end());
    TransformList* layout = transformManager ? transformManager->GetTransformListByChildNum(static_cast<int>(cards.size())) : nullptr;
    if (!layout || layout->Count() < static_cast<int>(cards.size()))
        MiniGameLog::Log(LogTag, "no layout holds " + std::to_string(cards.size()) + " cards; the rest stay where they are");
    std::vector<engine::Ref<MemoChgRenderer>> renderers;
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* card = cards[i];
        card->gameObject()->SetActive(true);
        card->SetData(data.mChoiceList[i]);
        card->transform()->SetParent(listParent ? listParent.get() : transform(), true);
        if (layout && static_cast<int>(i) < layout->Count())
            if (auto* slot = layout->At(static_cast<int>(i))) card->transform()->SetPosition(slot->position());
        card->PlayTurnOverSoundCallback = [this] { playTurnOverSound(); };
        renderers.emplace_back(card);
    }
    if (game) game->RendererList = std::move(renderers);
    std::string deal;
    for (const auto& choice : data.mChoiceList) deal += " " + (choice.Character ? choice.Character->CharacterName : std::string("-"));
    MiniGameLog::Log(LogTag, "round " + std::to_string(data.RoundIndex + 1) + ": " + std::to_string(cards.size()) + " cards, " + std::to_string(cards.size() / 2) +
                                 " pairs, dealt" + deal);
}

void MemoryChallengeSceneCtrl::DoInitlize() {
    BaseSceneControl::DoInitlize();
    if (onMatchedCallback) onMatchedCallback->DoInitialize();
    if (onAllDoneCallback) onAllDoneCallback->DoInitialize();
}

void MemoryChallengeSceneCtrl::InitGame() {
    BaseSceneControl::InitGame();
    ResetBackground();
}

void MemoryChallengeSceneCtrl::ResetBackground() {
    if (!backgroundList.empty()) {
        const int shown = engine::Random::Range(0, static_cast<int>(backgroundList.size()));
        for (size_t i = 0; i < backgroundList.size(); ++i)
            if (backgroundList[i]) backgroundList[i]->SetActive(static_cast<int>(i) == shown);
    }
    if (auto* cover = CoverRenderer()) {
        // EndGame gives its fade this renderer as target, which is how the kill finds it; left
        // running, the fade would pull the alpha set below back towards zero.
        tween::Kill(cover);
        cover->SetColor(engine::Color(1.0f, 1.0f, 1.0f, CoverAlpha));
    }
}

void MemoryChallengeSceneCtrl::playTurnOverSound() {
    if (auto* player = TheSoundPlayer()) player->Play("QL_SFX_CardTurnOver");
}

void MemoryChallengeSceneCtrl::StartGame() { StartCoroutine(corPlayStartGame()); }

engine::Routine MemoryChallengeSceneCtrl::corPlayStartGame() {
    const auto cards = Cards();
    // The cards are shown in two halves a second apart; an odd one falls in the second half, so 7
    // cards open as 3 and then 4.
    const size_t half = cards.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        cards[i]->DoStart();
        cards[i]->StartCoroutine(cards[i]->CorShowOpen());
    }
    co_await engine::WaitForSeconds(1.0f);
    for (size_t i = half; i < cards.size(); ++i) {
        cards[i]->DoStart();
        cards[i]->StartCoroutine(cards[i]->CorShowOpen());
    }
    co_await engine::WaitForSeconds(1.5f);
    // The cards turn back one after another: with 12 of them, the first starts to close at 2.5 s
    // and OnGameStarted follows at about 3.1 s.
    for (auto* card : Cards()) {
        card->StartCoroutine(card->CorShowClose());
        co_await engine::WaitForSeconds(0.05f);
    }
    canTapPinyin = true;
    MiniGameLog::Log(LogTag, "the cards are face down; tap two at a time");
    Raise(OnGameStarted);
}

void MemoryChallengeSceneCtrl::EndGame() {
    canTapPinyin = false;
    for (auto* card : Cards()) card->DoEnd();
    // Without a cover there is no fade to wait for, so the reward starts at once.
    if (!CoverRenderer()) {
        StartCoroutine(Reward(!sceneControlData.IsLastRound()));
        return;
    }
    // The fade's functions hold this reference and test it, since the cover may be destroyed
    // during the 0.8 s.
    engine::Ref<engine::vector::VectorRenderer> cover(CoverRenderer());
    auto fade = tween::ToAlpha([cover] { return cover ? cover->color() : engine::Color(); },
                               [cover](engine::Color colour) {
                                   if (cover) cover->SetColor(colour);
                               },
                               0.0f, 0.8f)
                    .SetTarget(cover.get());
    // The holder's finish step is the tween's completion.
    Utils::TweenerDestroyHelper::Record(cover->gameObject(), fade, [this, last = sceneControlData.IsLastRound()] { StartCoroutine(Reward(!last)); });
}

engine::Routine MemoryChallengeSceneCtrl::Reward(bool showTransition) {
    if (onAllDoneCallback) onAllDoneCallback->StartInteract(nullptr);
    MiniGameLog::Log(LogTag, std::string("the round's pairs are all found") + (showTransition ? "; on to the next round" : "; the last round"));
    // The reward gets 1.5 s and a transition adds 0.5 s, so OnGameEnd comes 2 s after this routine
    // starts, or 1.5 s in the last round.
    co_await engine::WaitForSeconds(1.5f);
    if (showTransition) {
        ChangeBackground("TransitionIn");
        co_await engine::WaitForSeconds(0.5f);
    }
    Raise(OnGameEnd);
}

void MemoryChallengeSceneCtrl::ChangeBackground(const char* type) {
    // Without a holder the background stays as it is, but the callers' waits still run and the
    // round goes on.
    if (auto* holder = MiniGameManager::Instance().CurLessonUtilHolder) holder->ChangeBackground(type, Common::CameraTransitionType::ZoomIn);
}

void MemoryChallengeSceneCtrl::ReloadGame() { StartCoroutine(corPlayReloadGame()); }

engine::Routine MemoryChallengeSceneCtrl::corPlayReloadGame() {
    ResetBackground();
    // Each card is followed by a 0.2 s wait, so 12 cards take 2.4 s and the whole reload 2.9 s.
    for (auto* card : Cards()) {
        card->DoReload();
        co_await engine::WaitForSeconds(0.2f);
    }
    ChangeBackground("TransitionOut");
    co_await engine::WaitForSeconds(0.5f);
    Raise(OnGameReloaded);
}

}  // namespace TB::QL::Minigame
