/*
 * Sends the item that already occupies a slot back to where the newly dropped one came from. It
 * relies on child order within the slot to tell the two apart.
 */
#include "app/activities/ExchangeDragItemBehaviour.h"

#include "app/activities/BehaviourLinks.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void ExchangeDragItemBehaviour::StartInteract(FinishCallback /*callback*/) {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    engine::Debug::Log("parent tranform:" + parent->gameObject()->name());
    // Moving this item to the end leaves the earlier occupant as child 0.
    transform()->SetSiblingIndex(parent->childCount() - 1);
    engine::Transform* exchanged = parent->GetChild(0);
    engine::Debug::Log("the exchanged item:" + exchanged->gameObject()->name());
    // Child 0 being this item means the slot was empty.
    if (exchanged == transform() || !orgPos) return;
    exchanged->SetParent(orgPos.get(), true);
    if (auto* other = exchanged->GetComponent<ExchangeDragItemBehaviour>()) other->orgPos = orgPos;
    // Either object may be gone when the move ends.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Ref<engine::GameObject> item(exchanged->gameObject());
    BehaviourLinks::MoveDragItem(exchanged->gameObject(), orgPos.get(), [self, item] {
        if (self && item) BehaviourLinks::DropAttachItem(self.get(), item.get());
    });
}

}  // namespace TB::QL::Core
