#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace engine {

// Where a layer stands in a state: the state's hashes, its time as a share of its length (1.5
// is half way through its second run), its length in seconds and speed, and whether its clip
// loops.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // By its short name or full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// Plays a controller's state machines on its object: every frame (Update, scaled time by
// default) each layer's state moves on by its speed times the animator's, transitions whose
// conditions hold are taken, and the states pose the object, layer by layer. A cross-fade
// plays both states for its duration; poses are not mixed, the state fading in poses last.
// Parameters are read by name or hash; triggers stay set until a transition uses them.
// Content files give it its controller inline (field "_controller", see
// engine/serialization/AnimatorControllerFile.h); a copy or a read animator starts its layers
// when it wakes or is first played. Main thread only.
class Animator : public Behaviour {
public:
    static constexpr float NoTime = -std::numeric_limits<float>::infinity();

    // The same hash for the same text, for the process.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Starts every layer in its default state, parameters at their defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool useUnscaledTime() const { return _unscaled; }
    void SetUseUnscaledTime(bool unscaled) { _unscaled = unscaled; }

    // Jumps to a state (layer -1: the first layer that has it) at a normalised time (NoTime:
    // from its start when it is another state, where it is when it is the current one). An
    // unknown state is a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = NoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = NoTime);
    // Fades to a state over a share of the current state's length (in seconds for the
    // InFixedTime form), the new state starting at `normalizedTimeOffset`.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    // Stops moving: states hold where they are until the next Play or CrossFade.
    void StopPlayback();
    bool isPlaying() const { return _playing; }

    bool HasState(int layer, int stateHash) const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // During a fade, the state it fades to; otherwise an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The current state's name ("" without a controller).
    std::string GetCurrentStateName(int layer) const;

    // Parameters; an unknown name or one of another type is a warning and reads as zero.
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Moves every layer on by `seconds` now and poses the object, as a frame would.
    void Advance(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0.0f;  // seconds into the state
    };
    struct Layer {
        Playing current;
        Playing next;
        float fade = 0.0f;     // seconds into the fade
        float fadeFor = 0.0f;  // its length; 0 when not fading
        float weight = 1.0f;
    };
    struct Value {
        int hash;
        AnimatorControllerParameterType type;
        float number;
        std::string name;
    };

    void Reset();
    // Starts the layers of a controller that was copied or read in rather than set.
    void Bind();
    // Logs each curve whose object is not under the animator: a clip that names it poses nothing.
    void CheckCurvePaths() const;
    Value* Find(int id, AnimatorControllerParameterType type, const char* what);
    const Value* Find(int id, AnimatorControllerParameterType type, const char* what) const;
    int LayerOf(const AnimatorState*& state, int hash, int layer, std::string_view shown) const;
    void Begin(int layer, const AnimatorState& state, float normalizedTime, float fadeSeconds);
    bool Holds(const AnimatorStateTransition& transition, const Playing& from) const;
    void Take(int layer, const AnimatorStateTransition& transition);
    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    static float LengthOf(const AnimatorState& state);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Layer> _layers;
    std::vector<Value> _values;
    float _speed = 1.0f;
    bool _unscaled = false;
    bool _playing = true;
    const AnimatorController* _bound = nullptr;
    ENGINE_FIELDS(_controller, _speed, _unscaled)
};

}  // namespace engine
