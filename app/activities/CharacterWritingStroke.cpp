#include "app/activities/CharacterWritingStroke.h"

#include "engine/core/GameObject.h"

namespace TB::QL::SVGCharacter {

void CharacterWritingStroke::Initialize(engine::Renderer* strokeMask, const engine::Color& characterColor) {
    _strokeMask = strokeMask;
    _characterColor = characterColor;
    gameObject()->SetActive(false);
}

}  // namespace TB::QL::SVGCharacter
