#include "app/utils/TransformFollowerEX.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace TB::QL::Utils {

void TransformFollowerEX::setAsNormal() {
    PosX = PosY = RotZ = ScaleX = ScaleY = AbsoluteScaleX = true;
    PosZ = RotX = RotY = ScaleZ = false;
}

void TransformFollowerEX::Update() {
    if (!Target) return;
    auto* self = transform();
    if (PosX || PosY) {
        const auto own = self->position();
        const auto target = Target->position();
        const auto ownAngles = self->eulerAngles();
        const auto targetAngles = Target->eulerAngles();
        self->SetPosition({PosX ? target.x : own.x, PosY ? target.y : own.y, PosZ ? target.z : own.z});
        self->SetEulerAngles({RotX ? targetAngles.x : ownAngles.x, RotY ? targetAngles.y : ownAngles.y,
                              RotZ ? targetAngles.z : ownAngles.z});
    }
    if (ScaleX || ScaleY || ScaleZ) {
        const auto own = self->localScale();
        const auto target = Target->localScale();
        const float x = AbsoluteScaleX ? std::fabs(target.x) : target.x;
        self->SetLocalScale({ScaleX ? x : own.x, ScaleY ? target.y : own.y, ScaleZ ? target.z : own.z});
    }
}

}  // namespace TB::QL::Utils
