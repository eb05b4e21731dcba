/*
 * Judges taps by remembering the first open card in lastSelect and handing each second one to a
 * coroutine. Btn_OnClick finds the card by its receiver, then RightPair or WrongPair plays the
 * outcome. lockList holds the cards that take no tap: a wrong pair leaves it once both are closed,
 * a found pair stays in it until the next DoStart. RendererList must be filled before DoStart,
 * which hooks the taps and counts the pairs from it.
 */
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"

#include <algorithm>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

namespace {
constexpr const char* LogTag = "MemoryChallengeGame";

std::string NameOf(const MemoChgRenderer* card) {
    return card && card->choiceData.Character ? card->choiceData.Character->CharacterName : std::string("?");
}
}  // namespace

void MemoryChallengeGame::DoStart() {
    isInteractable = true;
    lockList.clear();
    lastSelect = nullptr;
    for (const auto& card : RendererList) {
        if (!card || !card->Btn) continue;
        auto* checker = card->Btn->gameObject()->GetComponent<Core::TapChecker>();
        if (!checker) continue;
        // A card started a second time still has its earlier handler; without the clearing, one
        // tap would reach Btn_OnClick twice.
        checker->OnTap.Clear();
        engine::Ref<TBCommon::TBRaycastReceiver> receiver(card->Btn.get());
        checker->OnTap.Add(engine::Event<const Core::TapInfo&>::Handler([this, receiver](const Core::TapInfo&) { Btn_OnClick(receiver.get()); }));
    }
    lastPairNum = static_cast<int>(RendererList.size()) / 2;
}

void MemoryChallengeGame::DoToggleEnable(bool enable) {
    if (visual) visual->SetActive(enable);
}

void MemoryChallengeGame::DoFinish() {
    Activity::DoFinish();
    isInteractable = false;
}

bool MemoryChallengeGame::IsLocked(const MemoChgRenderer* card) const { return std::find(lockList.begin(), lockList.end(), card) != lockList.end(); }

void MemoryChallengeGame::Lock(MemoChgRenderer* card) {
    if (!IsLocked(card)) lockList.push_back(card);
}

void MemoryChallengeGame::Unlock(MemoChgRenderer* card) { lockList.erase(std::remove(lockList.begin(), lockList.end(), card), lockList.end()); }

void MemoryChallengeGame::Btn_OnClick(TBCommon::TBRaycastReceiver* receiver) {
    if (!isInteractable || !receiver) return;
    auto found = std::find_if(RendererList.begin(), RendererList.end(), [receiver](const auto& card) { return card && card->Btn.get() == receiver; });
    if (found == RendererList.end()) return;
    engine::Ref<MemoChgRenderer> card = *found;
    if (IsLocked(card.get()) || card == lastSelect) return;
    if (!lastSelect) {
        MiniGameLog::Log(LogTag, "opens " + NameOf(card.get()));
        lastSelect = card;
        Lock(card.get());
        card->StartCoroutine(card->CorShowOpen());
        return;
    }
    if (card->IsMatched(lastSelect.get())) {
        if (_markCorrect && card->choiceData.Character) _markCorrect(card->choiceData.Character->ID);
        // The routine gets its own reference to the first card, so it can clear lastSelect at its
        // start without losing that card.
        StartCoroutine(RightPair(card, lastSelect));
        return;
    }
    StartCoroutine(WrongPair(card, lastSelect));
}

engine::Routine MemoryChallengeGame::RightPair(engine::Ref<MemoChgRenderer> card, engine::Ref<MemoChgRenderer> first) {
    // Taps are refused only while the second card turns, 0.5 s; they count again during the match
    // animation.
    isInteractable = false;
    lastSelect = nullptr;
    Lock(card.get());
    Lock(first.get());
    MiniGameLog::Log(LogTag, "a pair of " + NameOf(card.get()));
    co_await card->CorShowOpen();
    if (!card || !first) co_return;
    isInteractable = true;
    first->StartCoroutine(first->CorShowMatch());
    if (card->choiceData.Character) card->choiceData.Character->PlaySound();
    co_await card->CorShowMatch();
    // The count drops only after the 1 s match animation, so the last pair has shrunk away before
    // DoFinish is called.
    --lastPairNum;
    if (auto matched = OnMatchCorrect) matched();
    if (lastPairNum == 0) {
        MiniGameLog::Log(LogTag, "every pair found");
        DoFinish();
    }
}

engine::Routine MemoryChallengeGame::WrongPair(engine::Ref<MemoChgRenderer> card, engine::Ref<MemoChgRenderer> first) {
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TapWrong");
    // Clearing this at once lets the next tap begin a new pair while these two are still open or
    // turning back; their locks keep them out of it.
    lastSelect = nullptr;
    Lock(card.get());
    MiniGameLog::Log(LogTag, "no pair: " + NameOf(first.get()) + " and " + NameOf(card.get()));
    co_await card->CorShowOpen();
    // Either card may be gone after the wait, so both are tested before use.
    if (!card || !first) co_return;
    first->StartCoroutine(first->CorShowClose());
    co_await card->CorShowClose();
    Unlock(card.get());
    Unlock(first.get());
}

}  // namespace TB::QL::Minigame
