/*
 * Fills the card in one of two ways, chosen by the overload of Initialize: from a dictionary
 * character or from bare text. Both set _character, which is null for bare text and so makes
 * OnVoiceTap do nothing.
 */
#include "app/hub/Ocr/OcrCharacterCard.h"

#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::MainHub::Ocr {

// Only x is recorded and later restored on all three axes, so the card is expected to be scaled
// evenly.
void OcrCharacterCard::Awake() { _restScale = transform()->localScale().x; }

void OcrCharacterCard::OnDestroy() { tween::Kill(transform(), false); }

void OcrCharacterCard::Initialize(const Character& character) {
    if (horn) horn->SetActive(true);
    if (pinyinText) pinyinText->SetText("");
    if (orangeBackground) orangeBackground->SetActive(false);
    if (greenBackground) greenBackground->SetActive(true);
    // Keeps the address, not a copy: the character must outlive its time on the card.
    _character = &character;
    if (characterText) characterText->SetText(character.CharacterName);
    if (pinyinText) pinyinText->SetText(character.PinyinWithTone());
    if (voiceButton) {
        // The card is filled again for each selection; without clearing, one tap would run the
        // handler several times.
        voiceButton->OnTap.Clear();
        voiceButton->OnTap.Add(engine::Bind(this, &OcrCharacterCard::OnVoiceTap));
    }
}

void OcrCharacterCard::Initialize(const std::string& text) {
    if (horn) horn->SetActive(false);
    if (orangeBackground) orangeBackground->SetActive(true);
    if (greenBackground) greenBackground->SetActive(false);
    if (pinyinText) pinyinText->SetText("");
    _character = nullptr;
    if (characterText) characterText->SetText(text);
    if (voiceButton) voiceButton->OnTap.Clear();
}

void OcrCharacterCard::ToggleEnable(bool enable) {
    if (voiceButton) voiceButton->ToggleEnable(enable);
}

void OcrCharacterCard::OnVoiceTap(const Core::TapInfo&) {
    if (!_character) return;
    // Starts from the resting size, so quick taps do not build on a half-finished punch.
    transform()->SetLocalScale(engine::Vector3(_restScale, _restScale, _restScale));
    tween::Kill(transform(), false);
    tween::PunchScale(transform(), engine::Vector3(0.2f, 0.2f, 1.0f), 0.2f, 10, 1.0f);
    _character->PlaySound();
}

}  // namespace TB::QL::MainHub::Ocr
