/*
 * Carries attached objects on a sine wave that runs along world x. Start measures the range in
 * which the running offset is kept, and LateUpdate advances the offset and then sets height and
 * tilt of the objects from it.
 */
#include "app/utils/MoveInSinCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Utils {

void MoveInSinCurve::AddSurfingObject(engine::Transform* object) {
    if (!object) return;
    // An object is held once, so a single removal is enough to detach it.
    if (std::find(attachedObjects.begin(), attachedObjects.end(), object) == attachedObjects.end()) {
        attachedObjects.emplace_back(object);
    }
}

void MoveInSinCurve::RemoveSurfingObject(engine::Transform* object) {
    const auto it = std::find(attachedObjects.begin(), attachedObjects.end(), object);
    if (it != attachedObjects.end()) attachedObjects.erase(it);
}

void MoveInSinCurve::Start() { halfLength = gizmosLength * engine::Mathf::PI * WaveLength; }

void MoveInSinCurve::LateUpdate() {
    // Kept within ten periods (with the default gizmosLength) either way, so the wave never jumps.
    const float span = 20.0f * halfLength;
    // Lowering the offset moves the wave towards positive x when WaveSpeed is positive.
    currentOffset -= WaveSpeed * engine::Time::deltaTime();
    if (currentOffset > span) currentOffset -= span;
    if (currentOffset < -span) currentOffset += span;
    currentHeight = WaveHeight;
    for (const auto& object : attachedObjects) {
        if (!object) continue;
        auto position = object->position();
        // WaveLength is the period divided by 2π, not the period itself, and must not be 0.
        const float phase = (currentOffset + position.x) / WaveLength;
        position.y = std::sin(phase) * currentHeight + WorldYOffset;
        object->SetPosition(position);
        // The tangent is the derivative of the height: with height 1 and WaveLength 2, at phase 0
        // it rises 0.5 per unit of x, a tilt of about 27 degrees.
        const engine::Vector3 right(1.0f, std::cos(phase) * currentHeight / WaveLength, 0.0f);
        object->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::right(), right));
    }
}

}  // namespace TB::QL::Utils
