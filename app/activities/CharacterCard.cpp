/*
 * Shows a character's pinyin and glyph and plays its sound. Both Setup overloads end in
 * UpdateVisual, which fills or clears the visuals from the character held. A tap on the sound
 * button and a chain step share one handler; the chain step also schedules a finish, kept in
 * _pendingFinishes so that a break can cancel it.
 */
#include "app/activities/CharacterCard.h"

#include <algorithm>

#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL {

namespace {

// In seconds from the start of the step, whatever the length of the sound.
constexpr float InteractFinishDelay = 1.0f;

}  // namespace

void CharacterCard::Setup(int characterID) {
    const Character* found = nullptr;
    if (!CharacterDictionary::GetCharacter(characterID, found)) {
        engine::Debug::LogError("CharacterCard: " + gameObject()->name() + " has no character of id " +
                                std::to_string(characterID));
    }
    // Reached after a failed lookup too, so the card is cleared instead of keeping the previous
    // character.
    Setup(found);
}

void CharacterCard::Setup(const Character* value) {
    character = value;
    if (auto* checker = playSoundButton.get()) {
        // One handler however often the card is set up again.
        const auto handler = engine::Bind(this, &CharacterCard::HandleOnPlaySoundButtonTap);
        checker->OnTap.Remove(handler);
        checker->OnTap.Add(handler);
    }
    UpdateVisual();
}

void CharacterCard::UpdateVisual() {
    if (auto* text = pinyin.get()) {
        // The null test comes first because the radical check reads the character's id.
        text->SetText(character && CharacterDictionary::IsNotRadical(character->ID) ? character->PinyinWithTone() : "");
    }
    auto* creator = _svgCharacter.get();
    if (!creator) return;
    if (!character) {
        creator->Clear();
        return;
    }
    // On the invoker's object: the glyph still comes when the card's object is inactive.
    DelayInvoker::Instance()->StartCoroutine(
        creator->Setup(character->VisualAsset, "", true, creator->ClearWhenMissing()));
}

void CharacterCard::ToggleCharacterRenderer(bool on) {
    if (auto* creator = _svgCharacter.get()) creator->ToggleVisual(on);
}

void CharacterCard::HandleOnPlaySoundButtonTap(const Core::TapInfo& /*info*/) {
    PlaySound();
    // An icon already animating is left alone, so quick taps do not restart it.
    if (auto* animator = speaker.get(); animator && !animator->IsPlaying()) animator->Play(true);
}

void CharacterCard::PlaySound() {
    if (!character || character->IsSoundPlaying()) return;
    character->PlaySound();
}

void CharacterCard::DoTapBehaviour() {
    HandleOnPlaySoundButtonTap(Core::TapInfo{});
    // Handles of finishes already reported are dropped here, or the list would grow with each
    // start.
    std::erase_if(_pendingFinishes, [](const engine::Coroutine& pending) { return !pending.IsRunning(); });
    // Starts do not replace each other: two of them 0.4 s apart report at 1.0 s and 1.4 s after
    // the first.
    _pendingFinishes.push_back(DelayInvoker::Invoke(this, InteractFinishDelay, [this] { DoMyInteractFinish(); }));
}

void CharacterCard::BreakBehaviour() {
    // Cancelled before the base class handles the break, so none of these finishes reports
    // afterwards.
    for (const auto& pending : _pendingFinishes) DelayInvoker::CancelInvoke(pending);
    _pendingFinishes.clear();
    TapInteractListener::BreakBehaviour();
}

}  // namespace TB::QL
