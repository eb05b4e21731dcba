#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace TB::QL::Utils {

// Remembers the tweens started on its object, so they can be killed together and die with it.
// Once the object is being destroyed it takes no new tweens. Main thread only.
class TweenerHolder : public engine::Behaviour {
public:
    // Keeps the tween; its completion callback (replacing any set before) forgets it and then
    // runs onFinish when given.
    void Setup(const tween::Tween& tween, std::function<void()> onFinish = {});
    void Setup(const tween::Sequence& sequence, std::function<void()> onFinish = {});
    // Any kept tween or sequence is playing.
    bool IsTweening() const;
    // Forgets every kept tween and sequence and kills those playing, completing them first when
    // asked (a completed one runs its onFinish).
    void KillTween(bool complete);

    const std::vector<tween::Tween>& Tweens() const { return myTweenerList; }
    const std::vector<tween::Sequence>& Sequences() const { return mySequenceList; }

protected:
    // The kept tweens that play are killed without completing: no onFinish.
    void OnDestroy() override;

private:
    template <class T>
    void Keep(std::vector<T> TweenerHolder::*list, const T& tween, std::function<void()> onFinish);

    bool destroying = false;
    std::vector<tween::Tween> myTweenerList;
    std::vector<tween::Sequence> mySequenceList;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Utils
