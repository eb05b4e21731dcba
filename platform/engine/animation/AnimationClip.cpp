#include "engine/animation/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void Apply(Transform& transform, AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            Vector3 position = transform.localPosition();
            (property == AnimatedProperty::PositionX ? position.x : property == AnimatedProperty::PositionY ? position.y : position.z) = value;
            transform.SetLocalPosition(position);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: {
            Vector3 euler = transform.localEulerAngles();
            (property == AnimatedProperty::RotationX ? euler.x : property == AnimatedProperty::RotationY ? euler.y : euler.z) = value;
            transform.SetLocalEulerAngles(euler);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vector3 scale = transform.localScale();
            (property == AnimatedProperty::ScaleX ? scale.x : property == AnimatedProperty::ScaleY ? scale.y : scale.z) = value;
            transform.SetLocalScale(scale);
            break;
        }
        case AnimatedProperty::Active: {
            const bool active = value >= 0.5f;
            if (transform.gameObject()->activeSelf() != active) transform.gameObject()->SetActive(active);
            break;
        }
    }
}

}  // namespace

float AnimationCurveBinding::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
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
