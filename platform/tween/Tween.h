#pragma once

#include <functional>

#include "engine/text/EnumNames.h"
#include "tween/Ease.h"
#include "tween/TweenHandle.h"

namespace tween {

enum class LoopType : uint8_t {
    Restart,  // each loop plays from the start again
    Yoyo,     // every second loop plays backwards
};
ENGINE_ENUM_NAMES(LoopType, Restart, Yoyo)

namespace detail {
// The settings shared by tweens and sequences; TweenOptions forwards to these.
void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period);
void SetEaseCurve(TweenId id, std::function<float(float)> curve);
void SetDelay(TweenId id, float seconds);
void SetLoops(TweenId id, int loops, LoopType type);
void SetRelative(TweenId id, bool relative);
void SetAutoKill(TweenId id, bool autoKill);
void SetTarget(TweenId id, engine::Object* target);
void SetTimeScale(TweenId id, float scale);
void SetIgnoreTimeScale(TweenId id, bool ignore);
enum class Callback : uint8_t { Start, Update, StepComplete, Complete, Kill };
void SetCallback(TweenId id, Callback which, std::function<void()> callback);
void From(TweenId id);
}  // namespace detail

// Chainable settings: each answers the same handle, so
//   tween::LocalMoveY(t, 2, 0.2f).SetLoops(2, LoopType::Yoyo).OnComplete(done);
// Settings are read when the tween starts; set them before adding a tween to a sequence.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self SetEase(Ease ease) const {
        return Apply([&] { detail::SetEase(_id, ease, -1.0f, -1.0f); });
    }
    // The overshoot of a Back ease, or the amplitude of an Elastic one.
    Self SetEase(Ease ease, float overshootOrAmplitude) const {
        return Apply([&] { detail::SetEase(_id, ease, overshootOrAmplitude, -1.0f); });
    }
    Self SetEase(Ease ease, float amplitude, float period) const {
        return Apply([&] { detail::SetEase(_id, ease, amplitude, period); });
    }
    // A curve of the caller's: the played fraction in [0, 1] to the fraction of the change.
    Self SetEase(std::function<float(float)> curve) const {
        return Apply([&] { detail::SetEaseCurve(_id, std::move(curve)); });
    }
    Self SetDelay(float seconds) const {
        return Apply([&] { detail::SetDelay(_id, seconds); });
    }
    // -1 loops for ever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Apply([&] { detail::SetLoops(_id, loops, type); });
    }
    // The end value is taken as an offset from the start value.
    Self SetRelative(bool relative = true) const {
        return Apply([&] { detail::SetRelative(_id, relative); });
    }
    // On (the default): killed as it completes. Off: kept, complete, for Restart or Rewind.
    Self SetAutoKill(bool autoKill) const {
        return Apply([&] { detail::SetAutoKill(_id, autoKill); });
    }
    // The object the tween belongs to: killed (silently) when it is destroyed, and found by
    // tween::Kill(target). Transform tweens belong to their transform already.
    Self SetTarget(engine::Object* target) const {
        return Apply([&] { detail::SetTarget(_id, target); });
    }
    Self SetTimeScale(float scale) const {
        return Apply([&] { detail::SetTimeScale(_id, scale); });
    }
    // Plays on unscaled time: it goes on while the game's time scale is 0.
    Self SetIgnoreTimeScale(bool ignore = true) const {
        return Apply([&] { detail::SetIgnoreTimeScale(_id, ignore); });
    }
    // Once, when it starts after its delay.
    Self OnStart(std::function<void()> callback) const { return On(detail::Callback::Start, std::move(callback)); }
    // After every step that moved it.
    Self OnUpdate(std::function<void()> callback) const { return On(detail::Callback::Update, std::move(callback)); }
    // As each loop ends.
    Self OnStepComplete(std::function<void()> callback) const {
        return On(detail::Callback::StepComplete, std::move(callback));
    }
    // As it reaches its end. A later OnComplete replaces an earlier one.
    Self OnComplete(std::function<void()> callback) const {
        return On(detail::Callback::Complete, std::move(callback));
    }
    // As it is killed, by Kill or after completing. Not when its target was destroyed: its
    // callbacks then usually belong to that target, so none of them runs.
    Self OnKill(std::function<void()> callback) const { return On(detail::Callback::Kill, std::move(callback)); }

private:
    template <class F>
    Self Apply(F&& set) const {
        set();
        return Self(_id);
    }
    Self On(detail::Callback which, std::function<void()> callback) const {
        detail::SetCallback(_id, which, std::move(callback));
        return Self(_id);
    }
};

// One tween of a value (a transform's position, scale or rotation, or any value through a
// getter and a setter) from its value at the start to an end value over a duration.
class Tween : public TweenOptions<Tween> {
public:
    using TweenOptions<Tween>::TweenOptions;

    // Plays from the end value to the value the target has now, which it jumps to at once.
    Tween From() const {
        detail::From(_id);
        return *this;
    }
};

}  // namespace tween
