/*
 * Builds the card in code and lets one stored star count drive how it looks and which effect it
 * plays. Create lays out the texts and fills _stars and _effectPlayers in slot order, so an index
 * means the same slot in both. SetStars stores the count and recolours the slots; PlayEffect reads
 * that stored count, so SetStars has to run first.
 */
#include "app/minigames/Menu/MiniGameObtainStarsCharacterCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Cards {

using engine::Color;
using engine::ui::UINode;

MiniGameObtainStarsCharacterCard* MiniGameObtainStarsCharacterCard::Create(engine::Transform* parent, const Character& character, engine::Vector2 at) {
    const Color ink(0.16f, 0.16f, 0.2f, 1.0f);
    UINode card = UINode(engine::GameObject::Create("Card_" + character.CharacterName, parent)).Position(at).Size({200.0f, 280.0f});
    card.AddImage(Color::white())->SetRaycastTarget(false);
    auto* view = card.Add<MiniGameObtainStarsCharacterCard>();
    card.Child("Pinyin").Anchors({0.0f, 0.78f}, {1.0f, 1.0f}).AddText(character.PinyinWithTone(), 34)->SetColor(ink);
    card.Child("Character").Anchors({0.0f, 0.28f}, {1.0f, 0.8f}).AddText(character.CharacterName, 110)->SetColor(ink);
    UINode row = card.Child("Stars").Anchors({0.0f, 0.0f}, {1.0f, 0.28f});
    for (int i = 0; i < SlotCount; ++i) {
        // The slots sit 60 apart around the row's middle: i = 0, 1, 2 gives x = -60, 0, 60.
        auto* star = row.Child("Star" + std::to_string(i)).Position({(static_cast<float>(i) - 1.0f) * 60.0f, 0.0f}).Size({60.0f, 60.0f}).AddText("★", 54);
        star->SetRaycastTarget(false);
        view->_stars.emplace_back(star);
    }
    for (int i = 0; i < SlotCount; ++i)
        view->_effectPlayers.emplace_back(card.Child("Effect" + std::to_string(i + 1)).Add<Utils::EffectPlayer>());
    view->SetStars(0);
    return view;
}

void MiniGameObtainStarsCharacterCard::SetStars(int count) {
    _starCount = count;
    // With a count of 2, slots 0 and 1 are lit and slot 2 is dark.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->SetColor(static_cast<int>(i) < count ? _lightAsset : _darkAsset);
}

void MiniGameObtainStarsCharacterCard::PlayEffect() {
    // A count of 2 picks _effectPlayers[1]; a count of 0 gives -1 and returns.
    const int index = _starCount - 1;
    if (index < 0 || index >= static_cast<int>(_effectPlayers.size()) || !_effectPlayers[static_cast<size_t>(index)]) return;
    _effectPlayers[static_cast<size_t>(index)]->Play();
}

}  // namespace TB::QL::Cards
