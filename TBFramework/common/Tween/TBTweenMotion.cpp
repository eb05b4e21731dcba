/*
 * Plays single motions by writing an eased property value to a transform once per frame. Run
 * copies the record, picks the target, enters the runner in a list shared by all runners and takes
 * the first step at once; after that StepAll, registered as phase work, steps the listed runners.
 * When progress has reached 1, the next step calls Complete, which leaves the list and then
 * reports to the owner. Leaving the list only empties the runner's slot; StepAll removes empty
 * slots after its pass.
 */
#include "TBFramework/common/Tween/TBTweenMotion.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/Tween/Easing/TBTweenEasing.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {
namespace {

struct PhaseState {
    // Lives as long as the world whose tween phase steps the runners: a new world (a new
    // runtime) finds it gone and adds the phase work again.
    engine::Ref<engine::GameObject> host;
    // Raw pointers that own nothing: a runner must take itself out before it dies, which its
    // destructor ensures. A null entry is a runner that has left.
    std::vector<TBTweenMotion*> stepping;
    bool compact = false;
};

PhaseState& State() {
    static PhaseState state;
    static const engine::StaticStateReset reset("TBCommon::TBTweenMotion", [] { state = PhaseState{}; });
    return state;
}

float EaseFactor(TBTweenEaseType easeType, float progress) {
    return TBTweenEasing::GetEasingFactor(easeType, progress, 0.0f, 1.0f, 1.0f);
}

}  // namespace

std::vector<TBTweenMotion*>& TBTweenMotion::Stepping() { return State().stepping; }

void TBTweenMotion::EnsurePhaseWork() {
    auto& state = State();
    auto* runtime = engine::Runtime::Current();
    // A live host means that StepAll is already registered. Without a runtime nothing is
    // registered, and the next Run tries again.
    if (!runtime || state.host) return;
    auto* host = engine::GameObject::Create("TBTweenMotion");
    // The host has to outlast scene changes: if it went while the runtime lived on, the next Run
    // would register StepAll a second time.
    engine::DontDestroyOnLoad(host);
    state.host = host;
    runtime->AddPhaseWork(engine::FramePhase::Tweens, &TBTweenMotion::StepAll);
}

void TBTweenMotion::StepAll() {
    auto& state = State();
    const int frame = engine::Time::frameCount();
    // Runners started during this pass append themselves and have stepped already this frame.
    for (size_t i = 0; i < state.stepping.size(); ++i) {
        // The walk goes by index and reads the size each round, because a step may complete a
        // motion and start the next one, whose push_back can reallocate the vector and would
        // invalidate iterators.
        TBTweenMotion* runner = state.stepping[i];
        if (!runner || runner->_lastStepFrame == frame) continue;
        if (runner->gameObject()->IsDestroyRequested() || runner->IsDestroyRequested()) {
            runner->Unlist();
            continue;
        }
        runner->_lastStepFrame = frame;
        engine::CatchAndLog([runner] {
            if (!runner->Step(false)) runner->Unlist();
        });
    }
    // Erasing waits until the loop is over; during it, later runners would shift down and one
    // could be skipped.
    if (state.compact) {
        std::erase(state.stepping, nullptr);
        state.compact = false;
    }
}

TBTweenMotion::~TBTweenMotion() { Unlist(); }

void TBTweenMotion::Run(const TBTweenMotionParams& params, Completion completion) {
    _params = params;
    _completion = std::move(completion);
    if (!gameObject()->activeInHierarchy()) {
        // As a routine on an inactive object would be: refused, and the motion never runs.
        engine::Debug::LogError("Coroutine couldn't be started because the game object '" + gameObject()->name() +
                                "' is inactive!");
        return;
    }
    targetTransform = transform();
    if (_params.transformType != TBTweenMotionTransformType::GENERAL) {
        targetRectTransform = dynamic_cast<engine::RectTransform*>(transform());
        if (!targetRectTransform)
            engine::Debug::LogError("TBTweenMotion: '" + gameObject()->name() +
                                    "' has no rect transform; the motion plays on its transform instead");
    }
    EnsurePhaseWork();
    _stepping = true;
    Stepping().push_back(this);
    // Stamped so that StepAll, reaching this entry later in the same frame, does not advance it a
    // second time.
    _lastStepFrame = engine::Time::frameCount();
    if (!Step(true)) Unlist();
}

void TBTweenMotion::Stop() { Unlist(); }

// Complete, Stop, disabling, destruction and the destructor may all reach this for one runner; the
// flag turns the later calls into no-ops.
void TBTweenMotion::Unlist() {
    if (!_stepping) return;
    _stepping = false;
    auto& state = State();
    auto it = std::find(state.stepping.begin(), state.stepping.end(), this);
    if (it != state.stepping.end()) {
        *it = nullptr;  // the pass in progress keeps its positions
        state.compact = true;
    }
}

void TBTweenMotion::Complete() {
    // Leaves the list first, since the completion may request this runner's destruction and start
    // the next motion.
    Unlist();
    if (_completion) _completion(_params, this);
}

void TBTweenMotion::OnDisable() { Unlist(); }
void TBTweenMotion::OnDestroy() { Unlist(); }

void TBTweenMotion::Advance() {
    // The negated comparison sends NaN here as well, along with zero and negative durations.
    if (!(_params.duration > 0.0f)) {
        progress = 1.0f;  // no duration: the end value at once
        return;
    }
    // With a duration of 0.5 and a frame of 0.1, progress grows by 0.2; the clamp makes the last
    // step land on exactly 1.
    progress = std::clamp(progress + engine::Time::deltaTime() / _params.duration, 0.0f, 1.0f);
}

// One step writes the value for progress 1 and the next one completes, so even a motion without
// duration takes two steps. From 10 to 20, a factor of 0.5 writes 15. The start is read once, so
// changes that other code makes to the property meanwhile are overwritten.
bool TBTweenMotion::StepTowardsTarget(bool first) {
    if (first) {
        progress = 0.0f;
        start = ReadProperty();
    }
    if (progress < 1.0f) {
        Advance();
        const float f = EaseFactor(_params.easeType, progress);
        WriteProperty(start + (_params.targetVector - start) * f);
        return true;
    }
    Complete();
    return false;
}

bool TBTweenShakeMotion::Step(bool first) {
    if (first) {
        progress = 0.0f;
        _rest = ReadProperty();
        _x = _rest.x;
        _y = _rest.y;
    }
    if (progress < 1.0f) {
        // The ease uses progress from before Advance, the damping the value after it. Going from
        // 0.75 to 0.875 with a factor of 0.75 and magnitude 8, damping is 4 * 0.875 - 3 = 0.5 and
        // amplitude 0.75 * 0.5 * 8 = 3.
        const float f = EaseFactor(params().easeType, progress);
        Advance();
        // The fade-out takes the last quarter of the way, whatever the duration.
        const float damping = std::clamp(4.0f * progress - 3.0f, 0.0f, 1.0f);
        const float amplitude = f * (1.0f - damping) * params().magnitude;
        // 2 * value - 1 spreads a random number from 0 to 1 over -1 to 1. The offset is added to
        // the rest position, not to the previous one, so the shake cannot drift.
        if (params().axis == TBTweenShakeHorizontal) {
            _x = _rest.x + (2.0f * engine::Random::value() - 1.0f) * amplitude;
        } else if (params().axis == TBTweenShakeVertical) {
            _y = _rest.y + (2.0f * engine::Random::value() - 1.0f) * amplitude;
        }
        WriteProperty(engine::Vector3(_x, _y, _rest.z));
        return true;
    }
    WriteProperty(_rest);
    Complete();
    return false;
}

// What a record writes:
//   motion            general target        rectangle target
//   MOVE with LOCAL   local position        anchored position (x, y)
//   MOVE otherwise    world position        world position
//   SCALE             local scale           size (x, y)
//   ROTATE            local Euler angles    local Euler angles
//   SHAKE             local position        anchored position
// A record whose transformType is not GENERAL is a rectangle's.
engine::Vector3 TBTweenMotion::ReadProperty() const {
    engine::Transform* t = transform();
    switch (_params.motionType) {
        case TBTweenMotionType::MOVE:
            // Any space but LOCAL, NONE included, means world space, for rectangles too.
            if (_params.motionSpace != TBTweenMotionSpace::LOCAL) return t->position();
            if (targetRectTransform) return engine::ToVector3(targetRectTransform->anchoredPosition());
            return t->localPosition();
        case TBTweenMotionType::SCALE:
            if (targetRectTransform) return engine::ToVector3(targetRectTransform->sizeDelta());
            return t->localScale();
        case TBTweenMotionType::ROTATE: return t->localEulerAngles();
        case TBTweenMotionType::SHAKE:
            if (targetRectTransform) return engine::ToVector3(targetRectTransform->anchoredPosition());
            return t->localPosition();
        case TBTweenMotionType::NONE: break;
    }
    return engine::Vector3::zero();
}

// Has to choose the same property as ReadProperty for each record; otherwise the start and the
// written value would belong to different properties.
void TBTweenMotion::WriteProperty(const engine::Vector3& value) const {
    engine::Transform* t = transform();
    const engine::Vector2 flat(value.x, value.y);
    switch (_params.motionType) {
        case TBTweenMotionType::MOVE:
            if (_params.motionSpace != TBTweenMotionSpace::LOCAL) {
                t->SetPosition(value);
            } else if (targetRectTransform) {
                targetRectTransform->SetAnchoredPosition(flat);
            } else {
                t->SetLocalPosition(value);
            }
            return;
        case TBTweenMotionType::SCALE:
            if (targetRectTransform) {
                targetRectTransform->SetSizeDelta(flat);
            } else {
                t->SetLocalScale(value);
            }
            return;
        case TBTweenMotionType::ROTATE: t->SetLocalEulerAngles(value); return;
        case TBTweenMotionType::SHAKE:
            if (targetRectTransform) {
                targetRectTransform->SetAnchoredPosition(flat);
            } else {
                t->SetLocalPosition(value);
            }
            return;
        case TBTweenMotionType::NONE: return;
    }
}

}  // namespace TBCommon
