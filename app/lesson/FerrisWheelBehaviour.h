#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// A Ferris wheel that a tap stops and starts: its speed eases towards the target at
// `acceleration`, the wheel turns about its own z while the speed is above 0, and the cabins
// stay upright. It never reports an end, so chains start it as Once. Main thread only.
class FerrisWheelBehaviour : public Core::TapInteractListener {
public:
    bool autoPlay = true;
    float speed = 0.0f;
    float acceleration = 0.0f;
    engine::Ref<engine::Transform> rotateCenter;
    std::vector<engine::Ref<engine::Transform>> transformsDontRotate;

    bool playing = false;
    float currentSpeed = 0.0f;
    float targetSpeed = 0.0f;

    void ToggleRotating(bool on) { targetSpeed = on ? speed : 0.0f; }
    // One frame of the wheel.
    void Turn(float deltaTime);

protected:
    void Start() override;
    void Update() override;
    void DoTapBehaviour() override;

private:
    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, autoPlay, speed, acceleration, rotateCenter, transformsDontRotate)
};

}  // namespace TB::QL::Lesson
