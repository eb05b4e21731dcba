/*
 * Flies the finished task's star to its show position, then lets it float there. AppearFlow chains
 * the steps with timers rather than tween callbacks: the flight, then inCentre and the float, then
 * finish after a rest.
 */
#include "app/shell/LearningTask/TaskFinishStar.h"

#include <array>

#include "TBFramework/common/SoundPlayer.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask::UI {

void TaskFinishStar::Play(const char* name) {
    if (soundPlayer) soundPlayer->Play(name);
}

void TaskFinishStar::PlayAppearEffect() {
    if (_starAppearEffectPlayer) _starAppearEffectPlayer->Play();
    Play(StarAppearSFX);
}

void TaskFinishStar::AppearFlow(const engine::Vector3& showPosition, std::function<void()> inCentre,
                                std::function<void()> finish) {
    const engine::Vector3 start = transform()->position();
    // The midpoint lowered by 1, so the path sags: from (0, 0) to (4, 2) it passes through (2, 0),
    // not (2, 1).
    const engine::Vector3 middle = (start + showPosition) * 0.5f - engine::Vector3(0.0f, 1.0f, 0.0f);
    const std::array<engine::Vector3, 2> points{middle, showPosition};
    tween::Path(transform(), points, FlyDuration, tween::PathType::CatmullRom, 10).SetEase(tween::Ease::InOutQuad);
    if (_trailEffect) _trailEffect->Play();
    // The delay equals the flight's duration, so the float starts as the path ends and the two
    // don't both move the star.
    DelayInvoker::Invoke(this, FlyDuration, [this, inCentre = std::move(inCentre), finish = std::move(finish)] {
        Play(StarStopSFX);
        if (_starAppearEffectPlayer) _starAppearEffectPlayer->Stop();
        if (inCentre) inCentre();
        _float = tween::LocalMoveY(transform(), 0.3f, 1.0f)
                     .SetRelative()
                     .SetEase(tween::Ease::InOutSine)
                     .SetLoops(-1, tween::LoopType::Yoyo);
        // The float goes on through the rest and after finish.
        DelayInvoker::Invoke(this, RestDuration, [finish] {
            if (finish) finish();
        });
    });
}

// The float loops without end, so it has to be killed with the star.
void TaskFinishStar::OnDestroy() { tween::Kill(transform()); }

}  // namespace TB::QL::LearningTask::UI
