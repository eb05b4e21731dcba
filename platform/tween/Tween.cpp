/*
 * Forwards the handle's queries, controls and settings to the tween manager, which owns the pooled
 * records behind the handles. A query looks its record up by id and answers a neutral value when
 * there is none. Simple settings are written straight into the record, while curves and callbacks
 * go to the slot's cold part. Controls that move a tween in time or end it pass through the
 * manager, as they may run callbacks.
 */
#include "tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/diagnostics/Debug.h"
#include "tween/TweenManager.h"

namespace tween {

using detail::Manager;

namespace {
// The lookup itself can end a tween: a record whose target was destroyed is freed there and comes
// back as null, so even a plain query may change the pool.
detail::Record* Find(TweenId id) { return Manager::Get().Find(id); }
}  // namespace

bool TweenHandle::IsActive() const { return Find(_id) != nullptr; }
bool TweenHandle::IsPlaying() const { return Manager::Get().IsPlaying(_id); }
bool TweenHandle::IsComplete() const {
    const auto* r = Find(_id);
    return r && r->complete;
}
bool TweenHandle::IsSequence() const {
    const auto* r = Find(_id);
    return r && r->kind == detail::Kind::Sequence;
}
bool TweenHandle::IsNested() const {
    const auto* r = Find(_id);
    return r && r->nested;
}
float TweenHandle::Duration(bool includeLoops) const {
    const auto* r = Find(_id);
    if (!r) return 0.0f;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}
float TweenHandle::Elapsed(bool includeLoops) const {
    const auto* r = Find(_id);
    if (!r) return 0.0f;
    // An endless tween counts one loop more than it has done, so it is not taken as finished. A
    // finished one has loopTime 0, which is why its duration is answered: two loops of 1 s give 1
    // without loops and 2 with them.
    const int loops = r->loops < 0 ? r->completedLoops + 1 : r->loops;
    if (!includeLoops) return r->completedLoops >= loops ? r->duration : r->loopTime;
    return static_cast<float>(r->completedLoops) * r->duration + r->loopTime;
}
int TweenHandle::CompletedLoops() const {
    const auto* r = Find(_id);
    return r ? r->completedLoops : 0;
}
int TweenHandle::Loops() const {
    const auto* r = Find(_id);
    return r ? r->loops : 0;
}
engine::Object* TweenHandle::Target() const {
    const auto* r = Find(_id);
    return r && r->anchor ? r->anchor->object : nullptr;
}

void TweenHandle::Kill(bool complete) const { Manager::Get().Kill(_id, complete); }
void TweenHandle::Complete() const { Manager::Get().Complete(_id); }
void TweenHandle::Pause() const {
    if (auto* r = Find(_id); r && !r->nested) r->paused = true;
}
void TweenHandle::Play() const {
    if (auto* r = Find(_id); r && !r->nested) r->paused = false;
}
void TweenHandle::TogglePause() const {
    if (auto* r = Find(_id); r && !r->nested) r->paused = !r->paused;
}
void TweenHandle::Restart(bool includeDelay) const { Manager::Get().Restart(_id, includeDelay, false); }
void TweenHandle::Rewind(bool includeDelay) const { Manager::Get().Restart(_id, includeDelay, true); }
void TweenHandle::Goto(float time, bool andPlay) const { Manager::Get().Goto(_id, time, andPlay); }

namespace detail {

void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period) {
    auto* r = Find(id);
    if (!r) return;
    r->ease = ease;
    r->customEase = false;
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // A negative value means not given; the shorter SetEase overloads pass -1. Zero is kept as a
    // real choice.
    r->easeParam = overshootOrAmplitude >= 0.0f ? overshootOrAmplitude : (elastic ? kDefaultAmplitude : kDefaultOvershoot);
    r->easePeriod = period >= 0.0f ? period : kDefaultPeriod;
}

void SetEaseCurve(TweenId id, std::function<float(float)> curve) {
    auto* r = Find(id);
    if (!r) return;
    // Read before the function is moved from. An empty curve turns the custom ease off again.
    r->customEase = static_cast<bool>(curve);
    Manager::Get().ColdAt(id.index).curve = std::move(curve);
}

void SetDelay(TweenId id, float seconds) {
    if (auto* r = Find(id); r && !r->nested) r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void SetLoops(TweenId id, int loops, LoopType type) {
    auto* r = Find(id);
    // The sequence's length was worked out from this tween's loops when it was added, so they may
    // not change now.
    if (!r || r->nested) return;
    // -5 becomes -1 (endless) and 0 becomes 1.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
}

void SetRelative(TweenId id, bool relative) {
    if (auto* r = Find(id); r && !r->started) r->relative = relative;
}

void SetAutoKill(TweenId id, bool autoKill) {
    if (auto* r = Find(id)) r->autoKill = autoKill;
}

void SetTarget(TweenId id, engine::Object* target) { Manager::Get().SetTarget(id, target); }

void SetTimeScale(TweenId id, float scale) {
    if (auto* r = Find(id)) r->timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

void SetIgnoreTimeScale(TweenId id, bool ignore) {
    if (auto* r = Find(id)) r->ignoreTimeScale = ignore;
}

void SetCallback(TweenId id, Callback which, std::function<void()> callback) {
    auto* r = Find(id);
    if (!r) return;
    auto& c = Manager::Get().ColdAt(id.index);
    switch (which) {
        case Callback::Start: c.onStart = std::move(callback); break;
        case Callback::Update:
            // This flag lets the frame step choose its path without touching the cold data, so it
            // must change together with onUpdate.
            r->hasUpdateCallback = static_cast<bool>(callback);
            c.onUpdate = std::move(callback);
            break;
        case Callback::StepComplete: c.onStepComplete = std::move(callback); break;
        case Callback::Complete: c.onComplete = std::move(callback); break;
        case Callback::Kill: c.onKill = std::move(callback); break;
    }
}

void From(TweenId id) { Manager::Get().From(id); }

}  // namespace detail
}  // namespace tween
