/*
 * Draws one element, centres it on the piece, and measures or shrinks the grid cell behind it. The
 * drag item is looked up at the end of SetAsset, so GetItem answers null until that task has
 * finished.
 */
#include "app/lesson/modularized/RadicalItem.h"

#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {

engine::Task<void> RadicalItem::SetAsset(std::shared_ptr<const SVGCharacter::SVGCharacterData> data, std::string strokes) {
    if (_svgCharacter) {
        auto drawing = _svgCharacter->Setup(std::move(data), std::move(strokes));
        co_await drawing;
        // The element keeps its place in the whole character; the piece shows it centred.
        const engine::Bounds bounds = _svgCharacter->GetRendererBounds();
        engine::Transform* drawn = _svgCharacter->transform();
        // Shifts the drawing by the gap between piece and drawn centre: a drawing at x 2 with its
        // centre at 5 and the piece at 1 moves to -2, which puts the centre at 1.
        drawn->SetPosition(drawn->position() + transform()->position() - bounds.center);
    }
    _item = gameObject()->GetComponentInChildren<LessonDragItem>(true);
}

float RadicalItem::GetWidth() const {
    const auto* renderer = grid ? grid->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    return renderer ? renderer->bounds().size().x : 0.0f;
}

void RadicalItem::HideGrid(float /*duration*/, float delay) {
    if (!grid) return;
    // Ends earlier tweens on the cell so that two scales don't compete.
    tween::Kill(grid->transform());
    auto hide = tween::Scale(grid->transform(), 0.0f, 0.3f).SetEase(tween::Ease::InBack);
    hide.SetDelay(delay);
}

}  // namespace TB::QL::Lesson::Modularized
