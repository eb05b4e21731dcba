#pragma once

#include "app/activities/SVGCharacterCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Practise {

// The marker of an oven slot in the bakeware game: the character whose bakeware goes there.
class Emptyware : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> textChar;
    engine::Ref<engine::Renderer> targetCharRender;
    engine::Ref<SVGCharacter::SVGCharacterCreator> TargetCharacter;
    int charID = 0;

private:
    ENGINE_FIELDS(textChar, targetCharRender, TargetCharacter, charID)
};

}  // namespace TB::QL::Lesson::Practise
