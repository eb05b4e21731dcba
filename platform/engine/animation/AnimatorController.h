#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter the state machine reads, with its starting value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test of a parameter: If and IfNot for bools and triggers, the rest against a threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A way out of a state: to `destination` when every condition holds (and, with an exit time,
// once the state's normalised time has reached it), fading over `duration` (a share of the
// state's length, or seconds with hasFixedDuration). A trigger a transition tests is used up
// when it is taken.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.25f;
    bool hasFixedDuration = false;
};

// A state of a layer: the clip it plays at its speed, and its ways out.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> motion;
    float speed = 1.0f;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
};

// A layer: its own state machine, starting in its default state (the first when none is named),
// with transitions from any state; layers above the first pose after it, over its pose.
struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    const AnimatorState* Find(std::string_view stateName) const;
    // By a state's short name hash or its full path hash ("<layer>.<state>").
    const AnimatorState* Find(int hash) const;
};

// The content of an animator: parameters and layers of states, shared by every animator that
// plays it. Built once (by content or code) and not changed while played.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorControllerLayer& AddLayer(std::string layerName);
    AnimatorState& AddState(int layer, std::string stateName, std::shared_ptr<const AnimationClip> motion);
    void AddParameter(std::string parameterName, AnimatorControllerParameterType type);

private:
    std::string _name;
};

}  // namespace engine
