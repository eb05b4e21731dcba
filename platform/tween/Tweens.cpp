/*
 * Forwards the library-wide calls to the object Manager::Get() gives; nothing is kept here, and
 * the counts and answers returned are the manager's own.
 */
#include "tween/Tweens.h"

#include "tween/TweenManager.h"

namespace tween {

int Kill(engine::Object* target, bool complete) { return detail::Manager::Get().KillTarget(target, complete); }
int Complete(engine::Object* target) { return detail::Manager::Get().CompleteTarget(target); }
bool IsTweening(engine::Object* target) { return detail::Manager::Get().IsTweening(target); }
int KillAll(bool complete) { return detail::Manager::Get().KillAll(complete); }
int ActiveCount() { return detail::Manager::Get().LiveCount(); }
void Reserve(int tweens) { detail::Manager::Get().Reserve(tweens); }

}  // namespace tween
