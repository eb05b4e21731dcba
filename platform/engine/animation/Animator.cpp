/*
 * Runs a controller's layers as state machines over its clips. Advance is the per-frame path: it
 * binds the controller, moves each layer's times on, ends finished fades, lets Holds and Take
 * start transitions, and then poses the object. Play, the cross-fades and Take change a layer's
 * state through Begin. Reset builds the layers and the parameter values, which the setters write
 * and Holds reads. Layers keep raw pointers to states inside the controller, so they must be
 * rebuilt when another controller takes its place.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) {
        // Going through unsigned char gives bytes above 127 the same hash whether char is signed
        // or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// A state without a clip counts as one second long, so exit times and fades given as a share of
// its length still work: at speed 1, an exit time of 0.5 is reached after half a second.
float Animator::LengthOf(const AnimatorState& state) { return state.motion ? state.motion->length() : 1.0f; }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Unlike Bind, this restarts the layers and parameters even when the same controller is set
    // again.
    Reset();
}

void Animator::Awake() {
    Bind();
    if (_controller) CheckCurvePaths();
}

void Animator::Bind() {
    // Compares addresses only, so it costs little on every call and resets once per controller.
    // The const queries do not bind; they answer from what was bound last.
    if (_bound != _controller.get()) Reset();
}

void Animator::CheckCurvePaths() const {
    std::vector<const AnimationClip*> seen;
    for (const AnimatorControllerLayer& layer : _controller->layers) {
        for (const AnimatorState& state : layer.states) {
            const AnimationClip* clip = state.motion.get();
            // States may share a clip; each clip is checked once, so a missing path is not logged
            // again for every state that uses it.
            if (!clip || std::find(seen.begin(), seen.end(), clip) != seen.end()) continue;
            seen.push_back(clip);
            for (const AnimationCurveBinding& curve : clip->curves()) {
                if (curve.path.empty() || gameObject()->transform()->Find(curve.path)) continue;
                Debug::LogError("Animator: the clip '" + clip->name() + "' of '" + gameObject()->name() + "' animates '" + curve.path +
                                "', which is not under it");
            }
        }
    }
}

void Animator::Reset() {
    _layers.clear();
    _values.clear();
    _playing = true;
    // Recorded before the null test, so an animator with no controller also counts as bound and
    // Bind does not reset it on each call.
    _bound = _controller.get();
    if (!_controller) return;
    for (const AnimatorControllerParameter& p : _controller->parameters) {
        // Every parameter is held as a float: bools as 1 or 0, triggers starting at 0. Whole
        // numbers are exact up to 16,777,216.
        const float number = p.type == AnimatorControllerParameterType::Float ? p.defaultFloat
                             : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
                             : p.type == AnimatorControllerParameterType::Bool && p.defaultBool ? 1.0f
                                                                                                  : 0.0f;
        _values.push_back({StringToHash(p.name), p.type, number, p.name});
    }
    for (const AnimatorControllerLayer& layer : _controller->layers) {
        Layer& state = _layers.emplace_back();
        state.weight = layer.defaultWeight;
        // With no default named, the layer starts in its first state. A layer without states gets
        // a null state, which is why later code tests current.state before using it.
        state.current.state = layer.defaultState.empty() ? (layer.states.empty() ? nullptr : &layer.states.front()) : layer.Find(layer.defaultState);
    }
}

int Animator::layerCount() const { return static_cast<int>(_layers.size()); }

std::string Animator::GetLayerName(int layer) const {
    return _controller && layer >= 0 && layer < layerCount() ? _controller->layers[static_cast<size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers[static_cast<size_t>(i)].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const { return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateHash) const {
    return _controller && layer >= 0 && layer < layerCount() && _controller->layers[static_cast<size_t>(layer)].Find(stateHash);
}

// Finds the layer that has the state: the given one, or for a negative `layer` the first in order.
// On failure it warns, leaves `state` null and returns -1, so callers must test the index first.
// `shown` only serves the warning; when it is empty the hash is printed instead.
int Animator::LayerOf(const AnimatorState*& state, int hash, int layer, std::string_view shown) const {
    state = nullptr;
    if (_controller) {
        for (int i = 0; i < layerCount(); ++i) {
            if (layer >= 0 && i != layer) continue;
            if ((state = _controller->layers[static_cast<size_t>(i)].Find(hash))) return i;
        }
    }
    Debug::LogWarning("Animator: '" + gameObject()->name() + "' has no state " +
                      (shown.empty() ? std::to_string(hash) : "'" + std::string(shown) + "'") +
                      (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
    return -1;
}

// The layer index must be valid here. A fade of zero length or less replaces the current state at
// once and drops any fade under way; a longer one fills `next` and leaves `current` playing. Both
// set a stopped animator moving again.
void Animator::Begin(int layer, const AnimatorState& state, float normalizedTime, float fadeSeconds) {
    Layer& l = _layers[static_cast<size_t>(layer)];
    _playing = true;
    const float length = LengthOf(state);
    if (fadeSeconds <= 0.0f) {
        // Asking again for the current state with NoTime keeps its time, but only outside a fade.
        // During one, `same` is false and the state starts from 0.
        const bool same = l.current.state == &state && l.fadeFor == 0.0f;
        l.current.state = &state;
        if (normalizedTime != NoTime) l.current.time = normalizedTime * length;
        else if (!same) l.current.time = 0.0f;
        l.next = {};
        l.fade = l.fadeFor = 0.0f;
        return;
    }
    // A fade that starts during a fade goes on from the state it was fading to.
    if (l.fadeFor > 0.0f && l.next.state) l.current = l.next;
    l.next.state = &state;
    // NoTime is minus infinity and must be replaced before the multiplication. A fade has no
    // "where it is" case: even a fade to the current state starts a second run of it, from 0
    // unless a time is given.
    l.next.time = (normalizedTime == NoTime ? 0.0f : normalizedTime) * length;
    l.fade = 0.0f;
    l.fadeFor = fadeSeconds;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Bind();
    const AnimatorState* state;
    const int at = LayerOf(state, StringToHash(stateName), layer, stateName);
    if (at >= 0) Begin(at, *state, normalizedTime, 0.0f);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Bind();
    const AnimatorState* state;
    const int at = LayerOf(state, stateNameHash, layer, {});
    if (at >= 0) Begin(at, *state, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    Bind();
    const AnimatorState* state;
    const int at = LayerOf(state, stateNameHash, layer, {});
    if (at < 0) return;
    const Layer& l = _layers[static_cast<size_t>(at)];
    // The share is of the outgoing state's length: 0.25 of a 2 second state fades for 0.5 seconds.
    // During a fade, that is still the state fading out, although Begin then goes on from the one
    // fading in. A layer with no current state uses the target's length.
    const float fromLength = l.current.state ? LengthOf(*l.current.state) : LengthOf(*state);
    Begin(at, *state, normalizedTimeOffset, std::max(0.0f, normalizedTransitionDuration) * fromLength);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer, float normalizedTimeOffset) {
    Bind();
    const AnimatorState* state;
    const int at = LayerOf(state, StringToHash(stateName), layer, stateName);
    if (at >= 0) Begin(at, *state, normalizedTimeOffset, std::max(0.0f, fixedTransitionDuration));
}

void Animator::StopPlayback() { _playing = false; }

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (!playing.state) return info;
    const AnimatorState& state = *playing.state;
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(_controller->layers[static_cast<size_t>(layer)].name + "." + state.name);
    info.tagHash = StringToHash(state.tag);
    info.length = LengthOf(state);
    info.normalizedTime = info.length > 0 ? playing.time / info.length : 0.0f;
    info.speed = state.speed;
    // PingPong counts as looping too; a state without a clip does not.
    info.loop = state.motion && (state.motion->wrapMode() == WrapMode::Loop || state.motion->wrapMode() == WrapMode::PingPong);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer >= 0 && layer < layerCount() ? Info(layer, _layers[static_cast<size_t>(layer)].current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // IsInTransition has checked the range as well, so the index is valid when it returns true.
    return IsInTransition(layer) ? Info(layer, _layers[static_cast<size_t>(layer)].next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].fadeFor > 0.0f;
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || !_layers[static_cast<size_t>(layer)].current.state) return {};
    return _layers[static_cast<size_t>(layer)].current.state->name;
}

Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, const char* what) {
    // Binding first lets a value set before the animator wakes land in its controller's
    // parameters. Without it, the later reset to the defaults would overwrite the value.
    Bind();
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, type, what));
}

const Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, const char* what) const {
    for (const Value& value : _values) {
        // The first parameter with this hash decides: if its type differs, the search ends with a
        // warning instead of going on.
        if (value.hash != id) continue;
        if (value.type == type) return &value;
        Debug::LogWarning(std::string("Animator: parameter '") + value.name + "' of '" + gameObject()->name() + "' is a " +
                          TypeName(value.type) + ", not a " + TypeName(type) + " (" + what + ")");
        return nullptr;
    }
    Debug::LogWarning("Animator: '" + gameObject()->name() + "' has no parameter " + std::to_string(id) + " (" + what + ")");
    return nullptr;
}

float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Float, "GetFloat");
    return v ? v->number : 0.0f;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Float, "SetFloat")) v->number = value;
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Int, "GetInteger");
    return v ? static_cast<int>(v->number) : 0;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Int, "SetInteger")) v->number = static_cast<float>(value);
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Bool, "GetBool");
    return v && v->number != 0.0f;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Bool, "SetBool")) v->number = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->number = 1.0f;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->number = 0.0f;
}

// True when the exit time, if used, has been reached and every condition holds.
bool Animator::Holds(const AnimatorStateTransition& transition, const Playing& from) const {
    if (transition.hasExitTime && from.state) {
        const float length = LengthOf(*from.state);
        // The time is not wrapped, so on a looping clip the test stays true after it is first
        // reached. For a 2 second state and exit time 0.75, 1.4 seconds (0.7) fails and 1.5
        // passes. A state of zero length passes at once.
        if (length > 0 && from.time / length < transition.exitTime) return false;
    }
    if (!transition.hasExitTime && transition.conditions.empty()) return false;  // would fire every frame
    for (const AnimatorCondition& c : transition.conditions) {
        const Value* v = nullptr;
        for (const Value& value : _values)
            if (value.name == c.parameter) v = &value;
        // A condition on an unknown parameter blocks the whole transition, without a warning.
        if (!v) return false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (v->number == 0.0f) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (v->number != 0.0f) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(v->number > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(v->number < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // Compared exactly, which suits whole numbers; a computed float may miss its
                // threshold by a rounding step.
                if (v->number != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (v->number == c.threshold) return false;
                break;
        }
    }
    return true;
}

void Animator::Take(int layer, const AnimatorStateTransition& transition) {
    const AnimatorState* target = _controller->layers[static_cast<size_t>(layer)].Find(transition.destination);
    if (!target) {
        Debug::LogWarning("Animator: '" + gameObject()->name() + "' has a transition to a state it has not: '" + transition.destination + "'");
        return;
    }
    // Triggers are used up only once the target is found, so a transition to an unknown state
    // leaves them set. Layers run in order and share the values: a trigger taken by layer 0 is
    // already 0 when layer 1 tests it in the same frame.
    for (const AnimatorCondition& c : transition.conditions)
        for (Value& value : _values)
            if (value.name == c.parameter && value.type == AnimatorControllerParameterType::Trigger) value.number = 0.0f;
    const Layer& l = _layers[static_cast<size_t>(layer)];
    const float fromLength = l.current.state ? LengthOf(*l.current.state) : 1.0f;
    // A duration that is not fixed is a share of the current state's length: 0.25 from a 2 second
    // state gives 0.5 seconds. A duration of 0 makes Begin switch at once.
    Begin(layer, *target, 0.0f, transition.hasFixedDuration ? transition.duration : transition.duration * fromLength);
}

void Animator::Advance(float seconds) {
    Bind();
    // Returns before the posing too, so a stopped animator leaves the object as others set it.
    if (!_controller || !_playing) return;
    const float step = seconds * _speed;
    for (int i = 0; i < layerCount(); ++i) {
        Layer& l = _layers[static_cast<size_t>(i)];
        if (l.current.state) l.current.time += step * l.current.state->speed;
        if (l.fadeFor > 0.0f) {
            if (l.next.state) l.next.time += step * l.next.state->speed;
            // The fade runs on the animator's speed, not the states': at speed 2 a 0.5 second fade
            // takes 0.25 seconds. The absolute value lets it finish when playing backwards; at
            // speed 0 it stands still.
            l.fade += std::fabs(step);
            if (l.fade >= l.fadeFor) {
                // Done before transitions are tested, so the state just reached can already leave
                // in this same step.
                l.current = l.next;
                l.next = {};
                l.fade = l.fadeFor = 0.0f;
            }
        }
        // Transitions are taken from a state that is not fading.
        if (l.fadeFor == 0.0f) {
            const AnimatorControllerLayer& layer = _controller->layers[static_cast<size_t>(i)];
            bool taken = false;
            for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
                // Skipping the state the layer is already in keeps a condition that stays true
                // from restarting it every frame.
                if (taken || (l.current.state && l.current.state->name == t.destination)) continue;
                if (Holds(t, l.current)) Take(i, t), taken = true;
            }
            // Transitions from any state come first, and at most one is taken per layer in a step.
            // Take may replace l.current.state at once; the loop still walks the old state's list,
            // and `taken` keeps Holds from testing its other transitions against the new state.
            if (l.current.state && !taken)
                for (const AnimatorStateTransition& t : l.current.state->transitions)
                    if (!taken && Holds(t, l.current)) Take(i, t), taken = true;
        }
    }
    // Pose, layer by layer; in a fade the incoming state last.
    for (int i = 0; i < layerCount(); ++i) {
        const Layer& l = _layers[static_cast<size_t>(i)];
        // The first layer poses whatever its weight. For the others, weight is only a switch: 0.3
        // poses as fully as 1, and a later layer overwrites what earlier ones set on the same
        // properties.
        if (i > 0 && l.weight <= 0.0f) continue;
        for (const Playing* p : {&l.current, &l.next}) {
            if (!p->state || !p->state->motion) continue;
            const AnimationClip& clip = *p->state->motion;
            // Only the time handed to the clip is wrapped: 5 seconds into a 2 second Loop clip
            // poses at 1. The stored time runs on, as exit times and normalised times count past
            // the first run.
            const float t = WrapTime(p->time, clip.length(), clip.wrapMode());
            clip.SampleAnimation(*gameObject(), t);
        }
    }
}

// Calling Advance by hand adds to this step; it does not replace it.
void Animator::Update() { Advance(_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
