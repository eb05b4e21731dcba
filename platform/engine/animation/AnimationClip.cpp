/*
 * Poses an object from a clip at a given time. Sampling hands over to the clip's code sampler if
 * there is one; otherwise each curve is evaluated and written to one component of the transform it
 * names. No sampling state is kept here, so times may come in any order.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void Apply(Transform& transform, AnimatedProperty property, float value) {
    if (property == AnimatedProperty::Active) {
        const bool active = value >= 0.5f;
        if (transform.gameObject()->activeSelf() != active) transform.gameObject()->SetActive(active);
        return;
    }
    // Position, rotation and scale each take x, y and z in that order.
    const int index = static_cast<int>(property);
    // RotationY is 4: it falls in the second group of three, and 4 % 3 = 1 picks y. The other two
    // components are read back and written unchanged.
    const int axis = index % 3;
    const auto with = [axis, value](Vector3 v) {
        v[axis] = value;
        return v;
    };
    if (index < 3) {
        transform.SetLocalPosition(with(transform.localPosition()));
    } else if (index < 6) {
        transform.SetLocalEulerAngles(with(transform.localEulerAngles()));
    } else {
        transform.SetLocalScale(with(transform.localScale()));
    }
}

}  // namespace

float AnimationCurveBinding::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        // The first key at or after the time closes the span. With keys (0, 10) and (2, 20), time
        // 0.5 gives 10 + 10 * 0.25 = 12.5.
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.0f ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
    }
    return keys.back().value;
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    if (_sampler) {
        _sampler(target, time);
        return;
    }
    for (const AnimationCurveBinding& curve : _curves) {
        Transform* transform = curve.path.empty() ? target.transform() : target.transform()->Find(curve.path);
        if (transform) Apply(*transform, curve.property, curve.Evaluate(time));
    }
}

}  // namespace engine
