#pragma once

#include "engine/core/Transform.h"

namespace TB::QL::Utils {

// A pose saved from a transform, in world or local space, to be put back later. The scale is
// always the local one.
struct TransformInfo {
    engine::Vector3 Position;
    engine::Vector3 EulerAngle;
    engine::Vector3 Scale = engine::Vector3::one();
    engine::Space CoordinateSpace = engine::Space::World;

    TransformInfo() = default;
    TransformInfo(const engine::Transform* transform, engine::Space space);
    void SetInfo(engine::Transform* target) const;
};

class TransformInfoExtention {
public:
    static void SetInfo(engine::Transform* transform, const TransformInfo& info) { info.SetInfo(transform); }
};

}  // namespace TB::QL::Utils
