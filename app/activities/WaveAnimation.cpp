/*
 * Swings a transform about z with chained tweens, each started by the completion of the one
 * before. Wave takes the current local angles as the centre and hands them down the chain, so
 * repeated waves do not drift.
 */
#include "app/activities/WaveAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Common {

void WaveAnimation::Start() {
    if (autoStart) Wave();
}

void WaveAnimation::OnDestroy() { Stop(); }

// Kills by transform, not by a stored handle, because the running tween changes from step to step.
void WaveAnimation::Stop() { tween::Kill(transform()); }

void WaveAnimation::Wave() {
    const engine::Vector3 origin = transform()->localEulerAngles();
    if (random) {
        SingleWave(origin);
    } else {
        EndlessWave(origin);
    }
}

void WaveAnimation::SingleWave(engine::Vector3 origin) {
    const engine::Vector3 d(0.0f, 0.0f, degree);
    // The callbacks can fire after this component is gone, so each checks self before it touches t
    // or a field.
    engine::Ref<WaveAnimation> self(this);
    engine::Transform* t = transform();
    tween::LocalRotate(t, origin + d, duration * 0.5f)
        .SetDelay(engine::Random::Range(2.0f, 7.0f))
        .OnComplete([self, t, origin, d] {
            if (!self) return;
            // With degree 5 and centre 0, three yoyo loops run from 5 to -5, to 5, to -5; the last
            // tween then leads home.
            tween::LocalRotate(t, origin - d, self->duration).SetLoops(3, tween::LoopType::Yoyo).OnComplete([self, t, origin] {
                if (!self) return;
                tween::LocalRotate(t, origin, self->duration * 0.5f).OnComplete([self, origin] {
                    if (self) self->SingleWave(origin);
                });
            });
        });
}

void WaveAnimation::EndlessWave(engine::Vector3 origin) {
    const engine::Vector3 d(0.0f, 0.0f, degree);
    engine::Ref<WaveAnimation> self(this);
    engine::Transform* t = transform();
    // Half the duration covers half the swing; starting the yoyo from this edge makes it symmetric
    // about origin.
    tween::LocalRotate(t, origin + d, duration * 0.5f).OnComplete([self, t, origin, d] {
        if (self) tween::LocalRotate(t, origin - d, self->duration).SetLoops(-1, tween::LoopType::Yoyo).SetEase(tween::Ease::InOutQuad);
    });
}

void WaveAnimation::OnStart(const std::string&, const std::string& eventParam) {
    if (AsksToStop(eventParam)) {
        Stop();
    } else {
        Wave();
    }
}

}  // namespace TB::QL::Common
