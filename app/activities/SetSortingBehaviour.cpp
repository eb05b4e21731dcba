/*
 * On the first tap feeds each current drawing order through NewOrder and writes back the result;
 * later taps only pass control on.
 */
#include "app/activities/SetSortingBehaviour.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Core {

void SetSortingBehaviour::DoTapBehaviour() {
    // NewOrder is handed the current order, so an override that adds to it would pile up without
    // this flag.
    if (!offsetApplied) {
        offsetApplied = true;
        engine::GameObject* root = target ? target.get() : gameObject();
        if (auto* group = root->GetComponentInChildren<engine::SortingGroup>(false)) {
            group->SetSortingOrder(NewOrder(group->sortingOrder()));
        } else {
            for (auto* renderer : root->GetComponentsInChildren<engine::Renderer>(false))
                renderer->SetSortingOrder(NewOrder(renderer->sortingOrder()));
        }
    }
    DoMyInteractFinish();
}

}  // namespace TB::QL::Core
