/*
 * Turns a wheel a little each frame while its speed moves towards a target. A tap only changes the
 * target; Turn does the easing and the rotation.
 */
#include "app/lesson/FerrisWheelBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace TB::QL::Lesson {

void FerrisWheelBehaviour::Start() {
    Core::TapInteractListener::Start();
    if (!autoPlay) return;
    playing = true;
    // Starts at full speed, without easing in.
    currentSpeed = targetSpeed = speed;
}

void FerrisWheelBehaviour::Update() { Turn(engine::Time::deltaTime()); }

void FerrisWheelBehaviour::Turn(float deltaTime) {
    if (currentSpeed != targetSpeed) {
        const float step = acceleration * deltaTime;
        // Never passes the target: at 9 with a step of 2 and a target of 10, the speed becomes 10,
        // not 11.
        currentSpeed = currentSpeed < targetSpeed ? std::min(targetSpeed, currentSpeed + step) : std::max(targetSpeed, currentSpeed - step);
    }
    if (currentSpeed <= 0.0f || !rotateCenter) return;
    const engine::Quaternion turn = engine::Quaternion::Euler({0.0f, 0.0f, currentSpeed * deltaTime});
    rotateCenter->SetLocalRotation(rotateCenter->localRotation() * turn);
    // Must follow the wheel's turn, which carries the cabins round with it.
    for (auto& cabin : transformsDontRotate)
        if (cabin) cabin->SetRotation(engine::Quaternion::identity());
}

void FerrisWheelBehaviour::DoTapBehaviour() {
    targetSpeed = playing ? 0.0f : speed;
    playing = !playing;
}

}  // namespace TB::QL::Lesson
