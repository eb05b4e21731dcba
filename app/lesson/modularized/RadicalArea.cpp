/*
 * Draws one element, fits the area to the drawing and ties it to a single piece. SetAsset measures
 * only after the drawing has been awaited, since the size comes from the rendered bounds. The
 * piece it stores is the one whose grid is hidden when something attaches later.
 */
#include "app/lesson/modularized/RadicalArea.h"

#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace TB::QL::Lesson::Modularized {

engine::Task<void> RadicalArea::SetAsset(std::shared_ptr<const SVGCharacter::SVGCharacterData> data, std::string strokes,
                                         RadicalItem* item) {
    if (_svgCharacter) {
        auto drawing = _svgCharacter->Setup(std::move(data), std::move(strokes));
        co_await drawing;
    }
    AdjustSize();
    _item = item;
    LessonDragItem* piece = item ? item->GetItem() : nullptr;
    // Without a piece the allowed list is empty.
    SetAllowItems(piece ? std::vector<LessonDragItem*>{piece} : std::vector<LessonDragItem*>{}, 1);
}

void RadicalArea::AdjustSize() {
    const engine::Bounds bounds = _svgCharacter ? _svgCharacter->GetRendererBounds() : engine::Bounds{};
    const engine::Vector3 size = bounds.size();
    // The offset is relative to the area's position: a drawing centred at x 3 with the area at x 1
    // gives 2.
    const engine::Vector3 offset = bounds.center - transform()->position();
    if (auto* box = gameObject()->GetComponentInChildren<engine::BoxCollider2D>(true)) {
        box->SetSize({size.x, size.y});
        box->SetOffset({offset.x, offset.y});
    }
    if (showCharacterEffect) {
        showCharacterEffect->SetLocalScale(engine::Vector3::one() * (size.x * size.y));
        showCharacterEffect->SetLocalPosition({offset.x, offset.y, 0});
    }
}

void RadicalArea::ShowRendererImmediately() {
    if (auto* creator = gameObject()->GetComponentInChildren<SVGCharacter::SVGCharacterCreator>(true))
        creator->UpdateCharacterColor(engine::Color::black());
}

// The base logic runs while the item is still active; only then is it switched off.
void RadicalArea::DoOnAttachLogic(LessonDragItem* item) {
    LessonAttachArea::DoOnAttachLogic(item);
    if (_item) _item->HideGrid(0.3f, 0.0f);
    if (item) item->gameObject()->SetActive(false);
}

}  // namespace TB::QL::Lesson::Modularized
