/*
 * Turns the object by speed times the frame's delta time: 90 degrees per second over 0.02 seconds
 * adds 1.8 degrees.
 */
#include "TBFramework/common/Components/ConstantRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TBCommon {

void ConstantRotate::Update() {
    if (!_on) return;
    _increase = speed * engine::Time::deltaTime();
    engine::Vector3 turn;
    turn[static_cast<int>(axis)] = _increase;
    transform()->Rotate(turn, engine::Space::Self);
}

}  // namespace TBCommon
