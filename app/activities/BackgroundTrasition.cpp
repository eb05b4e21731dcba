/*
 * Maps one blend value onto vector group alphas, sprite colours and object poses. The value
 * arrives in two ways: OnStart tweens it towards a target over the duration, while OnEvaluate sets
 * it directly for events without a name. Both end in SetBlend, which stores the value and
 * recomputes the whole look from it, so the result does not depend on earlier steps.
 */
#include "app/activities/BackgroundTrasition.h"

#include "engine/math/Mathf.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

void BackgroundTrasition::OnStart(const std::string& /*eventName*/, const std::string& eventParam) {
    // Ends a blend still under way, since two tweens would both write the value. The new one
    // begins at the current blend, so there is no jump.
    KillTween();
    // Any parameter other than "Night", an empty one included, leads to day.
    const float target = eventParam == "Night" ? 0.0f : 1.0f;
    engine::Ref<BackgroundTrasition> self(this);
    _blendTween = tween::To([self] { return self ? self->blend : 0.0f; },
                            [self](float value) {
                                if (self) self->SetBlend(value);
                            },
                            target, duration)
                      .SetTarget(this);
}

void BackgroundTrasition::OnEvaluate(const std::string& eventName, const std::string& /*eventParam*/, float lerp) {
    if (eventName.empty()) SetBlend(lerp);
}

void BackgroundTrasition::KillTween() {
    _blendTween.Kill();
    _blendTween = {};
}

void BackgroundTrasition::SetBlend(float t) {
    blend = t;
    // Groups above the first fade out one after another, each over its share of the weight.
    const std::size_t groups = svgGroups.size();
    if (groups >= 2) {
        float total = 0.0f;
        for (std::size_t j = 1; j < groups; ++j) total += svgGroups[j].Weight;
        float before = 0.0f;
        for (std::size_t j = 1; j < groups; ++j) {
            const SVGGroup& group = svgGroups[j];
            // With weights 1 and 3 above the first group, t = 0.5 gives position 2 of 4: the first
            // of them is at alpha 0 and the second at 1 - (2 - 1) / 3, about 0.67. The bottom
            // group is never changed.
            const float alpha = 1.0f - engine::Mathf::Clamp01((total * t - before) / group.Weight);
            for (const auto& render : group.Renders) {
                if (!render) continue;
                engine::Color colour = render->color();
                colour.a = alpha;
                render->SetColor(colour);
            }
            before += group.Weight;
        }
    }
    for (const auto& render : renders) {
        engine::SpriteRenderer* sprite = render.Render.get();
        const std::size_t keys = render.colors.size();
        if (!sprite || keys < 2) continue;
        float total = 0.0f;
        // A key's weight is the length of the stretch leading up to it, so the first key's weight
        // is not used.
        for (std::size_t k = 1; k < keys; ++k) total += render.colors[k].Weight;
        float before = 0.0f;
        for (std::size_t j = 0; j + 1 < keys; ++j) {
            const float weight = render.colors[j + 1].Weight;
            // Finds the stretch that holds the position. With stretches of 1 and 3 and t = 0.5,
            // position 2 is past the first, so the colour lies a third of the way from the second
            // key to the third.
            if (total * t <= before + weight) {
                sprite->SetColor(engine::Color::LerpUnclamped(render.colors[j].Key, render.colors[j + 1].Key,
                                                              (total * t - before) / weight));
                break;
            }
            before += weight;
        }
    }
    for (const auto& moving : movingObjects) {
        engine::Transform* object = moving.objectToMove.get();
        const engine::Transform* start = moving.startPoint.get();
        const engine::Transform* end = moving.endPoint.get();
        if (!object || !start || !end) continue;
        object->SetLocalPosition(engine::Vector3::LerpUnclamped(start->localPosition(), end->localPosition(), t));
        // Angles are blended as plain numbers, not the short way round: from 350 to 10 degrees the
        // halfway point is 180.
        object->SetLocalEulerAngles(engine::Vector3::LerpUnclamped(start->localEulerAngles(), end->localEulerAngles(), t));
        object->SetLocalScale(engine::Vector3::LerpUnclamped(start->localScale(), end->localScale(), t));
    }
}

}  // namespace TB::QL::Core
