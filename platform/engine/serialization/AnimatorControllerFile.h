#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/serialization/ContentError.h"

namespace engine {

class FieldReader;
class FieldWriter;

// The content form of an animator controller: the value of an Animator's "_controller" field in
// a prefab, or a file of its own. Every member but the names may be left out:
//
//   {"name": "Tobrik",
//    "parameters": [{"name": "Waiting", "type": "Bool", "default": false},
//                   {"name": "RandomSeed", "type": "Float"}],
//    "clips": [{"name": "Idle", "length": 2, "wrapMode": "Loop",
//               "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [1, 0.05], [2, 0]]},
//                          {"path": "Eyes/Shut", "property": "active", "keys": [[0, 0], [1.9, 1], [2, 0]]}]}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle", "defaultWeight": 1,
//                "states": [{"name": "Idle", "motion": "Idle", "speed": 1, "tag": "",
//                            "transitions": [{"destination": "Wave", "conditions": [{"mode": "If", "parameter": "Waiting"}],
//                                             "hasExitTime": false, "exitTime": 1, "duration": 0.1, "hasFixedDuration": false}]}],
//                "anyStateTransitions": []}]}
//
// Parameter types: Float, Int, Bool, Trigger. Wrap modes: Once, Loop, PingPong, ClampForever.
// Curve properties: localPosition.{x,y,z}, localEulerAngles.{x,y,z} (degrees), localScale.{x,y,z}
// and active (on from 0.5). Keys are [time, value] in time order within the clip's length;
// values are linear between keys. Condition modes: If and IfNot for Bool and Trigger
// parameters; Greater and Less for Float and Int; Equals and NotEqual for Int.
//
// Everything is judged as it is read: unknown members, wrong kinds, names used twice, a state's
// clip, a default state or a transition's destination that is not there, a condition on a
// parameter that is not there or of a kind its mode does not test. Each is an error at its
// place in the file; a controller with any error is not made. Whether a curve's object is there
// is judged by the animator that plays it, on its own tree.
class AnimatorControllerFile {
public:
    AnimatorControllerFile() = delete;

    // Reasonable sizes for any figure, so a hostile file is refused before it costs much.
    static constexpr std::size_t MaxItems = 4096;  // parameters, clips, layers, states, curves, keys of one list

    // The controller a content value describes; none (errors recorded through `reader`) when
    // it cannot be honoured.
    static std::shared_ptr<const AnimatorController> Read(const nlohmann::ordered_json& value, FieldReader& reader);
    // The controller of a file's whole text; none (and the errors, naming `file`) otherwise.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, const std::string& file, ContentErrors& errors);
    // Writes the content form back. A clip made in code (a sampler) has none: an error.
    static void Write(const AnimatorController& controller, FieldWriter& writer);

    // One clip in the form of the "clips" entries above (also an Animation's clip); none (errors
    // recorded through `reader`) when it cannot be honoured.
    static std::shared_ptr<const AnimationClip> ReadClip(const nlohmann::ordered_json& value, FieldReader& reader);
    static void WriteClip(const AnimationClip& clip, FieldWriter& writer);
};

}  // namespace engine
