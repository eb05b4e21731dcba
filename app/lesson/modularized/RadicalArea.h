#pragma once

#include <memory>
#include <string>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterData.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

// The place of one element inside the character: it draws the element where it stands in the
// whole character, is as large as that drawing, and takes only its own piece. Main thread only.
class RadicalArea : public LessonAttachArea {
public:
    SVGCharacter::SVGCharacterCreator* _svgCharacter = nullptr;
    // Covers the element; sized and placed to it.
    engine::Transform* showCharacterEffect = nullptr;

    SVGCharacter::SVGCharacterCreator* SVGCharacter() const { return _svgCharacter; }
    void SetSVGCharacter(SVGCharacter::SVGCharacterCreator* creator) { _svgCharacter = creator; }
    RadicalItem* GetRadicalItem() const { return _item; }

    engine::Task<void> SetAsset(std::shared_ptr<const SVGCharacter::SVGCharacterData> data, std::string strokes, RadicalItem* item);
    void ShowRendererImmediately();

protected:
    void DoOnAttachLogic(LessonDragItem* item) override;

private:
    void AdjustSize();

    RadicalItem* _item = nullptr;

    ENGINE_DERIVED_FIELDS(LessonAttachArea, _svgCharacter, showCharacterEffect)
};

}  // namespace TB::QL::Lesson::Modularized
