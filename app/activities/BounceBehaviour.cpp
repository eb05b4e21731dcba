/*
 * Builds one tween sequence per start that swings a transform about its rest pose, the swings
 * shrinking by the damping factor. Initialisation captures the local rest pose in originalInfo, so
 * it has to come before the first start. A start kills the sequence still held, picks the rest
 * pose, appends the swings and a return to rest, and reports the finish when the sequence
 * completes.
 */
#include "app/activities/BounceBehaviour.h"

#include <cmath>

#include "app/activities/BehaviourLinks.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

// An unset controlledTransform is filled with the component's own transform on first use and kept
// from then on.
engine::Transform* BounceBehaviour::Controlled() {
    if (!controlledTransform) controlledTransform = engine::Ref<engine::Transform>(transform());
    return controlledTransform.get();
}

void BounceBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    originalInfo = Utils::TransformInfo(Controlled(), engine::Space::Self);
}

void BounceBehaviour::KillSequence() {
    mySequence.Kill();
    mySequence = {};
}

void BounceBehaviour::DoTapBehaviour() {
    engine::Transform* controlled = Controlled();
    // A sequence left running would go on writing to the same transform as the new one.
    KillSequence();
    tween::Sequence sequence = tween::NewSequence();
    const int steps = 2 * bounceCount;
    switch (bounceType) {
        case Type::Pulse: {
            BehaviourLinks::PlayLessonSound("Tap");
            if (useRuntimeTransform) {
                originalInfo.Scale = controlled->localScale();
            } else {
                controlled->SetLocalScale(originalInfo.Scale);
            }
            const engine::Vector3 rest = originalInfo.Scale;
            // One step more than the swings, for the closing return: 3 bounces in 0.7 s make 7
            // steps of 0.1 s.
            const float step = duration / static_cast<float>(steps + 1);
            for (int i = 0; i < steps; ++i) {
                engine::Vector3 end = rest;
                if (i % 2 == 0) {
                    // Even steps stretch, odd ones go back to rest. Dividing x by the factor that
                    // multiplies y keeps their product. Bounce 0.3 with damping 0.5 gives 1.3,
                    // 1.075 and about 1.019.
                    const float f = 1.0f + bounce * std::pow(damping, static_cast<float>(i));
                    end = engine::Vector3(rest.x / f, rest.y * f, rest.z);
                }
                sequence.Append(tween::Scale(controlled, end, step));
            }
            sequence.Append(tween::Scale(controlled, rest, step));
            break;
        }
        case Type::Shake_Horizontal:
        case Type::Shake_Vertical:
        case Type::Wave: {
            const bool wave = bounceType == Type::Wave;
            // A wave takes its rest angles from originalInfo even with useRuntimeTransform.
            engine::Vector3 rest = wave ? originalInfo.EulerAngle : originalInfo.Position;
            if (wave) {
                controlled->SetLocalEulerAngles(rest);
            } else if (useRuntimeTransform) {
                rest = originalInfo.Position = controlled->localPosition();
            } else {
                controlled->SetLocalPosition(rest);
            }
            const engine::Vector3 amplitude = wave ? engine::Vector3(0.0f, 0.0f, bounce * 90.0f)
                                              : bounceType == Type::Shake_Horizontal ? engine::Vector3(bounce, 0.0f, 0.0f)
                                                                                     : engine::Vector3(0.0f, bounce, 0.0f);
            // The unit is a quarter swing: one out, two for each of the 2n − 1 crossings and one
            // back make 4n.
            const float step = duration / static_cast<float>(4 * bounceCount);
            const auto to = [&](const engine::Vector3& end, float time) {
                return wave ? tween::LocalRotate(controlled, end, time, tween::RotateMode::Fast)
                            : tween::LocalMove(controlled, end, time);
            };
            sequence.Append(to(rest + amplitude, step));
            for (int i = 1; i < steps; ++i) {
                const float sign = i % 2 == 1 ? -1.0f : 1.0f;
                // The exponent i − 1 gives the first crossing the full amplitude: bounce 0.3 with
                // damping 0.5 goes to 0.3, −0.3, 0.15, −0.075 and so on.
                sequence.Append(to(rest + amplitude * (sign * std::pow(damping, static_cast<float>(i - 1))), 2.0f * step));
            }
            sequence.Append(to(rest, step));
            break;
        }
    }
    engine::Ref<BounceBehaviour> self(this);
    mySequence = sequence.OnComplete([self] {
        if (self) self->DoMyInteractFinish();
    });
}

}  // namespace TB::QL::Core
