#pragma once

#include "app/activities/TapInteractListener.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/Transform.h"
#include "engine/text/EnumNames.h"
#include "tween/Sequence.h"

namespace TB::QL::Core {

// A damped bounce of an object about its rest pose (captured locally at initialisation): a
// squash-and-stretch pulse, a horizontal or vertical shake, or a wave of turns. Control passes
// on when the whole sequence has played.
class BounceBehaviour : public TapInteractListener {
public:
    enum class Type { Pulse = 0, Shake_Horizontal = 1, Shake_Vertical = 2, Wave = 3 };

    engine::Ref<engine::Transform> controlledTransform;
    Type bounceType = Type::Pulse;
    float bounce = 0.3f;
    float damping = 0.5f;
    int bounceCount = 3;
    float duration = 0.7f;
    // Take the rest pose from the object at each start instead of going back to it.
    bool useRuntimeTransform = false;

    void KillSequence();
    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;
    void OnDestroy() override { KillSequence(); }

private:
    engine::Transform* Controlled();

    Utils::TransformInfo originalInfo;
    tween::Sequence mySequence;

    ENGINE_DERIVED_FIELDS(TapInteractListener, controlledTransform, bounceType, bounce, damping, bounceCount, duration,
                          useRuntimeTransform)
};

ENGINE_ENUM_NAMES(BounceBehaviour::Type, Pulse, Shake_Horizontal, Shake_Vertical, Wave)

}  // namespace TB::QL::Core
