/*
 * Raises a sorting group's order while its drag is in progress, driven by the drag's start and end
 * events. Start finds both references and subscribes, and OnDestroy unsubscribes the same two
 * handlers.
 */
#include "app/utils/ChangeOrderWhenDrag.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Utils {

void ChangeOrderWhenDrag::Start() {
    if (!drag) drag = GetComponent<TBCommon::TBDrag>();
    if (!drag) return;
    if (!sortingGroup) sortingGroup = drag->GetComponent<engine::SortingGroup>();
    if (!sortingGroup) return;
    drag->OnDragStart.Add(engine::Bind(this, &ChangeOrderWhenDrag::HandleDragStart));
    drag->OnDragEnd.Add(engine::Bind(this, &ChangeOrderWhenDrag::HandleDragEnd));
    // Read once here, and both handlers work from it, so repeated drags never add up: with order 5
    // and offset 1 a drag shows 6, then 5 again.
    originalOrder = sortingGroup->sortingOrder();
}

void ChangeOrderWhenDrag::OnDestroy() {
    if (!drag) return;
    drag->OnDragStart.Remove(engine::Bind(this, &ChangeOrderWhenDrag::HandleDragStart));
    drag->OnDragEnd.Remove(engine::Bind(this, &ChangeOrderWhenDrag::HandleDragEnd));
}

void ChangeOrderWhenDrag::HandleDragStart(TBCommon::TBDrag* /*drag*/) {
    if (sortingGroup) sortingGroup->SetSortingOrder(originalOrder + offset);
}

void ChangeOrderWhenDrag::HandleDragEnd(TBCommon::TBDrag* /*drag*/) {
    if (sortingGroup) sortingGroup->SetSortingOrder(originalOrder);
}

}  // namespace TB::QL::Utils
