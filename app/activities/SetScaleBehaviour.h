#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Core {

// Sets the target's local scale; passes control on at once.
class SetScaleBehaviour : public TapInteractListener {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetScale = engine::Vector3::one();

protected:
    void DoTapBehaviour() override {
        if (target) target->SetLocalScale(targetScale);
        DoMyInteractFinish();
    }

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener, target, targetScale)
};

}  // namespace TB::QL::Core
