#include "app/utils/TransformInfo.h"

namespace TB::QL::Utils {

TransformInfo::TransformInfo(const engine::Transform* transform, engine::Space space) : CoordinateSpace(space) {
    const bool world = space == engine::Space::World;
    Position = world ? transform->position() : transform->localPosition();
    EulerAngle = world ? transform->eulerAngles() : transform->localEulerAngles();
    Scale = transform->localScale();
}

void TransformInfo::SetInfo(engine::Transform* target) const {
    if (!target) return;
    if (CoordinateSpace == engine::Space::World) {
        target->SetPosition(Position);
        target->SetEulerAngles(EulerAngle);
    } else {
        target->SetLocalPosition(Position);
        target->SetLocalEulerAngles(EulerAngle);
    }
    target->SetLocalScale(Scale);
}

}  // namespace TB::QL::Utils
