/*
 * Applies one action to a tween and reports the finish, either at once or through a delayed call
 * held in _finish.
 */
#include "app/activities/TweenControlBehaviour.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void TweenControlBehaviour::DoTapBehaviour() {
    // The tween found is kept in targetTween, so later taps and OnDestroy use the same one.
    if (!targetTween) targetTween = engine::Ref<tween::TweenAnimation>(gameObject()->GetComponent<tween::TweenAnimation>());
    tween::TweenAnimation* animation = targetTween.get();
    if (!animation) {
        // A content error; reported so that a waiting chain goes on.
        engine::Debug::LogError("TweenControlBehaviour: no tween on " + gameObject()->name());
        DoMyInteractFinish();
        return;
    }
    switch (actionType) {
        case TweenControlActionType::Restart:
            animation->DORestart();
            if (animation->duration > 0.0f) {
                // A restart during a pending wait replaces it: with duration 2, a second tap after
                // 1.5 s finishes at 3.5 s, not also at 2.
                DelayInvoker::CancelInvoke(_finish);
                _finish = DelayInvoker::Invoke(this, animation->duration, [this] { DoMyInteractFinish(); });
                return;
            }
            break;
        case TweenControlActionType::Kill: animation->DOKill(); break;
        case TweenControlActionType::Rewind: animation->DORewind(); break;
    }
    // Kill, Rewind and a restart without a positive duration finish here.
    DoMyInteractFinish();
}

void TweenControlBehaviour::OnDestroy() {
    if (targetTween) targetTween->DOKill();
}

}  // namespace TB::QL::Core
