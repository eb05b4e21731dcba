/*
 * Builds a timeline by passing each tween, interval or callback to the shared tween manager with a
 * start time. A Sequence holds only an id, so the copies returned for chaining all build the same
 * timeline. Append and Join read their start time from the manager's data for the sequence, which
 * changes with what was added before, so the order of calls matters.
 */
#include "tween/Sequence.h"

#include "tween/TweenManager.h"

namespace tween {

using detail::Manager;

Sequence NewSequence() {
    return Sequence(Manager::Get().Create(detail::Kind::Sequence, nullptr, nullptr, 0.0f));
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    auto& manager = Manager::Get();
    // ColdAt takes only the slot index, so Find first checks that the whole id is still live.
    if (manager.Find(_id)) manager.AddToSequence(_id, tween.id(), manager.ColdAt(_id.index).timelineEnd, false);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    auto& manager = Manager::Get();
    // After appending A (1 s) and B (2 s), a joined C starts at 1 with B.
    if (manager.Find(_id)) manager.AddToSequence(_id, tween.id(), manager.ColdAt(_id.index).lastItemStart, false);
    return *this;
}

Sequence Sequence::Insert(float atTime, const TweenHandle& tween) const {
    Manager::Get().AddToSequence(_id, tween.id(), atTime, false);
    return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
    Manager::Get().AddToSequence(_id, tween.id(), 0.0f, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Manager::Get().AddInterval(_id, seconds, false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Manager::Get().AddInterval(_id, seconds, true);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    auto& manager = Manager::Get();
    // For a sequence that is gone the callback is dropped unrun.
    if (manager.Find(_id)) manager.AddCallback(_id, manager.ColdAt(_id.index).timelineEnd, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
    Manager::Get().AddCallback(_id, atTime, std::move(callback));
    return *this;
}

}  // namespace tween
