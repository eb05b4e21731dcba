#pragma once

namespace engine {
class Object;
}

namespace tween {

// Library-wide operations. The library steps every tween once per frame in the engine's tween
// phase, in the order they were made, on the frame clock: a run plays the same way every time.
// Tweens are pooled: once the pool has grown to the number of tweens alive at once, making a
// tween allocates nothing for it, and a running tween allocates nothing per frame.

// Every tween and sequence outside a sequence that belongs to the target: kills them
// (completing them first when asked) and answers how many.
int Kill(engine::Object* target, bool complete = false);
// Completes them; answers how many.
int Complete(engine::Object* target);
// Any of them is playing.
bool IsTweening(engine::Object* target);
int KillAll(bool complete = false);
// Tweens and sequences alive, those inside sequences included.
int ActiveCount();
// Makes room for this many tweens at once.
void Reserve(int tweens);

}  // namespace tween
