/*
 * Blends this transform between two others, whose poses are read anew on every evaluate, so moving
 * ends are followed.
 */
#include "app/activities/TimelineTransformHelper.h"

#include <algorithm>

#include "engine/math/Quaternion.h"

namespace TB::QL::Core {

void TimelineTransformHelper::OnEvaluate(const std::string&, const std::string&, float lerp) {
    if (!startTransform || !endTransform) return;
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    engine::Transform* self = transform();
    self->SetPosition(engine::Vector3::Lerp(startTransform->position(), endTransform->position(), t));
    // From 350 to 10 degrees, t = 0.5 gives 180: the long way round, not through 0.
    self->SetEulerAngles(engine::Vector3::Lerp(startTransform->eulerAngles(), endTransform->eulerAngles(), t));
    self->SetLocalScale(engine::Vector3::Lerp(startTransform->localScale(), endTransform->localScale(), t));
}

}  // namespace TB::QL::Core
