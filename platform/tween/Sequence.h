#pragma once

#include <functional>

#include "tween/Tween.h"

namespace tween {

// Tweens, intervals and callbacks on one timeline. A tween added to a sequence is played by
// it: it must not have started yet or belong to another sequence, and its own delay moves it
// later on the timeline. Endless loops of an added tween play once. The sequence belongs to
// the target of its first tween unless SetTarget names another: it dies with that target, and
// a tween inside it whose own target is gone is skipped. Build it before its first frame.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;

    // At the end of what is there.
    Sequence Append(const TweenHandle& tween) const;
    // At the start of what was added last.
    Sequence Join(const TweenHandle& tween) const;
    // At a time of its own; the timeline grows when it ends after the others.
    Sequence Insert(float atTime, const TweenHandle& tween) const;
    // At the start, moving everything else later.
    Sequence Prepend(const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    // Runs as the timeline passes its place, going forwards.
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;
};

// An empty sequence, playing from the next frame.
Sequence NewSequence();

}  // namespace tween
