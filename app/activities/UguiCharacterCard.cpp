/*
 * Fills a card's texts and glyph from a character and plays its sound on a click. Setup wires the
 * button and then calls RefreshVisual, which can also run alone to change the character. The click
 * handler reads _character when it fires, so it follows the latest one.
 */
#include "app/activities/UguiCharacterCard.h"

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL {

namespace {

constexpr float GlyphScale = 0.95f;

}  // namespace

void UguiCharacterCard::Setup(const Character* character) {
    if (auto* button = _playSoundButton.get()) {
        // One handler however often the card is set up again.
        const auto handler = engine::Bind(this, &UguiCharacterCard::PlaySound);
        button->onClick().RemoveListener(handler);
        button->onClick().AddListener(handler);
    }
    RefreshVisual(character);
}

void UguiCharacterCard::RefreshVisual(const Character* character) {
    // Only the pointer is kept, so the character must outlive its use by this card.
    _character = character;
    const std::string name = character ? character->CharacterName : std::string();
    if (auto* text = _pinyin.get()) text->SetText(character ? character->PinyinWithTone() : "");
    if (auto* text = _characterText.get()) text->SetText(name);
    if (auto* text = _characterNameText.get()) text->SetText(name);
    auto* creator = _svgCharacterCreator.get();
    if (!creator) return;
    if (!character) {
        creator->Clear();
        return;
    }
    // The creator's own ClearWhenMissing setting is handed back to it, so the card does not impose
    // one.
    StartCoroutine(creator->Setup(name, GlyphScale, engine::Color::black(), engine::Color::black(), "", true,
                                  creator->ClearWhenMissing()));
}

void UguiCharacterCard::PlaySound() {
    if (!_character || _character->IsSoundPlaying()) return;
    _character->PlaySound();
}

}  // namespace TB::QL
