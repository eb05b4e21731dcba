#pragma once

#include <memory>
#include <string>

#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/data/SVGCharacterData.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson::Modularized {

// One piece of the radical activity's row: one element of the character drawn on a grid cell,
// brought in by its show behaviour, dragged by the item below it. Main thread only.
class RadicalItem : public engine::Behaviour {
public:
    SVGCharacter::SVGCharacterCreator* _svgCharacter = nullptr;
    // The grid cell behind the piece; its width spaces the row.
    engine::GameObject* grid = nullptr;
    Core::ShowUIBehaviour* showItem = nullptr;

    SVGCharacter::SVGCharacterCreator* SVGCharacter() const { return _svgCharacter; }
    void SetSVGCharacter(SVGCharacter::SVGCharacterCreator* creator) { _svgCharacter = creator; }
    LessonDragItem* GetItem() const { return _item; }

    // Draws the element and centres the drawing on the piece.
    engine::Task<void> SetAsset(std::shared_ptr<const SVGCharacter::SVGCharacterData> data, std::string strokes);
    float GetWidth() const;
    void HideGrid(float duration, float delay);

private:
    LessonDragItem* _item = nullptr;

    ENGINE_FIELDS(_svgCharacter, grid, showItem)
};

}  // namespace TB::QL::Lesson::Modularized
