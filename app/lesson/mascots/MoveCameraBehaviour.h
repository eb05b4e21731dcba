#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace TB::QL::Lesson {

// A chain step that moves the lesson camera to a place and orthographic size; it finishes when
// the move ends, or at once without lesson utilities or their camera.
class MoveCameraBehaviour : public Core::InteractBehaviourTrigger {
public:
    engine::Vector2 position;
    float size = 5.0f;
    float duration = 0.5f;

protected:
    void DoMyInteractLogic() override;

private:
    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, position, size, duration)
};

}  // namespace TB::QL::Lesson
