#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Transform.h"

namespace TB::QL::Core {

// Puts the target under the parent, keeping its world pose; passes control on at once.
class SetParentBehaviour : public TapInteractListener {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> parent;

protected:
    void DoTapBehaviour() override {
        if (target) target->SetParent(parent.get(), true);
        DoMyInteractFinish();
    }

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener, target, parent)
};

}  // namespace TB::QL::Core
