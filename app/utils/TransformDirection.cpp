#include "app/utils/TransformDirection.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Utils {

void TransformDirection::Start() { lastPosition = transform()->position(); }

void TransformDirection::LateUpdate() {
    const auto position = transform()->position();
    if (engine::Mathf::Approximately(position.x, lastPosition.x)) return;
    ds.Append(position.x - lastPosition.x);
    auto scale = transform()->localScale();
    scale.x = ds.Average() > 0.0f ? std::fabs(scale.x) : -std::fabs(scale.x);
    transform()->SetLocalScale(scale);
    lastPosition = position;
}

}  // namespace TB::QL::Utils
