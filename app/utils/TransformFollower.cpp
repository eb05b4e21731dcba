#include "app/utils/TransformFollower.h"

#include "engine/core/Transform.h"

namespace TB::QL::Utils {

void TransformFollower::Update() {
    if (!Target) return;
    if (FollowPosition) transform()->SetPosition(Target->position());
    if (FollowRotation) transform()->SetEulerAngles(Target->eulerAngles());
    if (FollowScale) transform()->SetLocalScale(Target->localScale());
}

}  // namespace TB::QL::Utils
