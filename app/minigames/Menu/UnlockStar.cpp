/*
 * Drives a card's prompt, new mark and star effect through optional references, so a missing node
 * skips its own step and the rest still runs.
 */
#include "app/minigames/Menu/UnlockStar.h"

#include "TBFramework/common/GeneralSoundPlayer.h"

namespace TB::QL::MainHub {

std::string UnlockStar::LockedPrompt(int missing) { return LockedPromptStart + std::to_string(missing) + LockedPromptEnd; }

void UnlockStar::SetLockViewByData(bool locked, int stillNeeded) {
    if (promptNode) promptNode->SetActive(locked);
    if (LessonNumberText) LessonNumberText->SetText(locked ? LockedPrompt(stillNeeded) : std::string());
}

void UnlockStar::ToggleNewMark(bool on) {
    if (newMark) newMark->SetActive(on);
}

engine::Routine UnlockStar::CorPlayUnlock(std::function<void()> callback) {
    // The text has its own object and is switched off separately, as it need not sit under
    // promptNode.
    if (LessonNumberText) LessonNumberText->gameObject()->SetActive(false);
    if (promptNode) promptNode->SetActive(false);
    if (starEffect) {
        starEffect->gameObject()->SetActive(true);
        starEffect->Play();
    }
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_Unlock");
    co_await engine::WaitForSeconds(2.0f);
    // Tested again because two seconds have passed since the first test.
    if (starEffect) starEffect->gameObject()->SetActive(false);
    ToggleNewMark(true);
    if (callback) callback();
}

}  // namespace TB::QL::MainHub
