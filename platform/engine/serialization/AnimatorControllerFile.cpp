/*
 * Converts animator controllers and single clips between JSON and engine objects, in both
 * directions. Reading goes through one short-lived reader object that walks the JSON tree, keeps
 * the FieldReader's position in step with the value at hand, and records errors there while it
 * carries on with sibling members and items. Objects are read in two passes: the first takes
 * simple members and notes where the nested ones lie, the second reads those once the facts they
 * depend on are known. Hence parameters and clips come before layers, and transition destinations
 * are checked after a layer's states. Writing walks the finished objects and emits the same member
 * names through a JsonWriter, with the name tables shared by both directions.
 */
#include "engine/serialization/AnimatorControllerFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serialization/FieldReader.h"
#include "engine/serialization/FieldWriter.h"
#include "engine/serialization/ObjectTreeReader.h"
#include "engine/text/Json.h"
#include "engine/text/JsonWriter.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using detail::ReadJsonBool;
using detail::ReadJsonFloat;
using detail::ReadJsonSigned;
using detail::ReadJsonString;

// Serves both directions: Choice looks up the text when reading, NameOf looks up the value when
// writing. The texts are the file format itself, so changing one makes files that use the old text
// unreadable. The same holds for the three tables below.
constexpr std::pair<const char*, AnimatedProperty> Properties[] = {
    {"localPosition.x", AnimatedProperty::PositionX},    {"localPosition.y", AnimatedProperty::PositionY},
    {"localPosition.z", AnimatedProperty::PositionZ},    {"localEulerAngles.x", AnimatedProperty::RotationX},
    {"localEulerAngles.y", AnimatedProperty::RotationY}, {"localEulerAngles.z", AnimatedProperty::RotationZ},
    {"localScale.x", AnimatedProperty::ScaleX},          {"localScale.y", AnimatedProperty::ScaleY},
    {"localScale.z", AnimatedProperty::ScaleZ},          {"active", AnimatedProperty::Active},
};
constexpr std::pair<const char*, AnimatorControllerParameterType> ParameterTypes[] = {
    {"Float", AnimatorControllerParameterType::Float},
    {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool},
    {"Trigger", AnimatorControllerParameterType::Trigger},
};
constexpr std::pair<const char*, WrapMode> WrapModes[] = {
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
};
constexpr std::pair<const char*, AnimatorConditionMode> ConditionModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
};

// Joins a table's texts for an error message, in table order; WrapModes gives "Once, Loop,
// PingPong, ClampForever".
template <class T, std::size_t N>
std::string NamesOf(const std::pair<const char*, T> (&table)[N]) {
    std::string names;
    for (const auto& [name, value] : table) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Linear search from value to text. The result is nullptr for a value the table lacks, so a new
// enumerator needs its table entry before it can be written.
template <class T, std::size_t N>
const char* NameOf(const std::pair<const char*, T> (&table)[N], T value) {
    for (const auto& [name, v] : table)
        if (v == value) return name;
    return nullptr;
}

// Decides whether a condition mode can test a parameter type. Equals and NotEqual take Int alone,
// so Equals on a Float parameter is refused while Greater on it is accepted. A mode without a case
// here falls through to false and fits nothing.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using P = AnimatorControllerParameterType;
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: return type == P::Bool || type == P::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: return type == P::Float || type == P::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == P::Int;
    }
    return false;
}

// Reads one value; every member of an object is named once by the caller's visitor.
class Reader {
public:
    explicit Reader(FieldReader& reader) : _reader(reader) {}

    // Builds the controller from its JSON object. The controller's own name goes through String
    // rather than Name, so it may be left out or empty, unlike the names of parameters, clips,
    // layers and states.
    std::shared_ptr<const AnimatorController> Controller(const Json& value) {
        if (!value.is_object()) return Fail("expected an object: the animator controller"), nullptr;
        std::string name;
        const Json* parameters = nullptr;
        const Json* clips = nullptr;
        const Json* layers = nullptr;
        // These pointers refer into the JSON tree being read, so they hold only as long as that
        // tree does. Noting them first lets the members stand in any order in the file.
        Members(value, {"name", "parameters", "clips", "layers"}, [&](const std::string& key, const Json& member) {
            if (key == "name") return String(member, name);
            if (key == "parameters") return (parameters = &member), true;
            if (key == "clips") return (clips = &member), true;
            return (layers = &member), true;
        });
        auto controller = std::make_shared<AnimatorController>(name);
        // The order of these three reads matters: a layer's conditions look up
        // controller.parameters and its states look up _clips, so both must be filled before a
        // layer is read. Read earlier, a correct layer would be refused for missing names.
        if (parameters) Member("parameters", [&] { return List(*parameters, [&](const Json& item) { return Parameter(item, *controller); }); });
        if (clips) Member("clips", [&] { return List(*clips, [&](const Json& item) { return Clip(item); }); });
        if (layers) Member("layers", [&] { return List(*layers, [&](const Json& item) { return Layer(item, *controller); }); });
        // The results of the three lists are not looked at, so a bad parameter does not keep clips
        // and layers from being checked too. The flag, set by any failure on the way, decides here
        // whether the controller is handed out.
        if (_failed) return nullptr;
        return controller;
    }

private:
    // The single way errors leave this class, which is what makes _failed reliable. Callers pass
    // the result on as their own, as in "read || Fail(...)", so it must be false; calling
    // _reader.Fail directly would leave the flag unset.
    bool Fail(std::string_view message) {
        _failed = true;
        return _reader.Fail(message);
    }

    template <class F>
    bool Member(std::string_view key, F&& read) {
        // Enter and Leave must pair up, or later errors would be reported at the wrong place. The
        // result is held in a variable so that Leave also runs after a failed read.
        _reader.EnterMember(key);
        const bool ok = read();
        _reader.Leave();
        return ok;
    }

    // Calls each(key, value) for the members of an object; a member not in `known` is an error.
    template <class F>
    bool Members(const Json& object, std::initializer_list<const char*> known, F&& each) {
        bool ok = true;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            _reader.EnterMember(key);
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
                ok = Fail("unknown member") && ok;
            } else {
                // The call stands to the left of && so that it runs even when an earlier member
                // has failed. Written as "ok && each(...)", reading would stop at the first error
                // and the rest of the object would go unreported.
                ok = each(key, it.value()) && ok;
            }
            _reader.Leave();
        }
        return ok;
    }

    template <class F>
    bool List(const Json& value, F&& each) {
        if (!value.is_array()) return Fail("expected an array");
        // The size is checked before any item is visited: 4096 items pass, 4097 are refused with a
        // single error. The limit holds for one list, not for the whole file.
        if (value.size() > AnimatorControllerFile::MaxItems) return Fail("more than " + std::to_string(AnimatorControllerFile::MaxItems) + " items");
        bool ok = true;
        for (std::size_t i = 0; i < value.size(); ++i) {
            _reader.EnterIndex(i);
            // As in Members, the read comes before && so one bad item does not hide errors in
            // those after it.
            ok = each(value[i]) && ok;
            _reader.Leave();
        }
        return ok;
    }

    bool String(const Json& value, std::string& out) { return ReadJsonString(value, out) || Fail("expected a string"); }
    // Like String, but refuses empty text. Callers rely on this when they treat a name that is
    // still empty after reading as one that was left out.
    bool Name(const Json& value, std::string& out) {
        if (!String(value, out)) return false;
        return !out.empty() || Fail("expected a name, not an empty text");
    }
    bool Bool(const Json& value, bool& out) { return ReadJsonBool(value, out) || Fail("expected true or false"); }
    bool Number(const Json& value, float& out) {
        // The finite check also refuses infinity and NaN, which would defeat the range checks made
        // later: a NaN key time, for instance, is neither below 0 nor above the length.
        return (ReadJsonFloat(value, out) && std::isfinite(out)) || Fail("expected a number");
    }
    // Matches the text exactly, including case, so "loop" is not "Loop". A value that is not a
    // string gets the same message as an unknown text, and `out` is changed only on a match.
    template <class T, std::size_t N>
    bool Choice(const Json& value, const std::pair<const char*, T> (&table)[N], T& out) {
        std::string text;
        if (ReadJsonString(value, text)) {
            for (const auto& [name, v] : table)
                if (text == name) return (out = v), true;
        }
        return Fail("expected one of: " + NamesOf(table));
    }

    bool Parameter(const Json& value, AnimatorController& controller) {
        if (!value.is_object()) return Fail("expected an object: a parameter");
        AnimatorControllerParameter parameter;
        // The default is put aside because its kind depends on the type, which may follow it in
        // the file. With {"default": 3, "type": "Int"} the type is already Int when the 3 is read.
        // If the type is left out, the one a new parameter starts with applies.
        const Json* defaultValue = nullptr;
        bool ok = Members(value, {"name", "type", "default"}, [&](const std::string& key, const Json& member) {
            if (key == "name") return Name(member, parameter.name);
            if (key == "type") return Choice(member, ParameterTypes, parameter.type);
            return (defaultValue = &member), true;
        });
        if (ok && parameter.name.empty()) ok = Fail("a parameter needs a name");
        if (ok && defaultValue) {
            ok = Member("default", [&] {
                switch (parameter.type) {
                    case AnimatorControllerParameterType::Float: return Number(*defaultValue, parameter.defaultFloat);
                    case AnimatorControllerParameterType::Int: {
                        std::int64_t number = 0;
                        // The bounds are 2 to the power 24 either way, the range in which a float
                        // still holds each whole number exactly. They also fit an int, so the cast
                        // below loses nothing.
                        if (!ReadJsonSigned(*defaultValue, -(1 << 24), 1 << 24, number)) return Fail("expected an integer from -16777216 to 16777216");
                        parameter.defaultInt = static_cast<int>(number);
                        return true;
                    }
                    case AnimatorControllerParameterType::Bool: return Bool(*defaultValue, parameter.defaultBool);
                    case AnimatorControllerParameterType::Trigger: return Fail("a trigger has no default");
                }
                return false;
            });
        }
        if (!ok) return false;
        // Names must be unique because conditions find a parameter by name alone. A refused
        // parameter is not added, so a condition that names it may report it as missing as well.
        for (const auto& other : controller.parameters)
            if (other.name == parameter.name) return Fail("a second parameter named '" + parameter.name + "'");
        controller.parameters.push_back(std::move(parameter));
        return true;
    }

    // Reads one [time, value] pair and checks it against the clip's length and the key before it.
    // `previous` is null for a curve's first key.
    bool Key(const Json& value, float length, AnimationKey& key, const AnimationKey* previous) {
        float pair[2] = {};
        if (!value.is_array() || value.size() != 2 || !Number(value[0], pair[0]) || !Number(value[1], pair[1])) {
            return Fail("expected a key: [time, value]");
        }
        key = {pair[0], pair[1]};
        // Both ends count as inside: in a clip of length 2, times 0 and 2 pass and 2.1 fails.
        if (key.time < 0 || key.time > length) return Fail("a key's time lies outside the clip (0 to its length)");
        // Equal times are allowed, so [1, 0] followed by [1, 5] passes and makes a jump. The
        // comparison is with the last accepted key: for times 0, 0.8, 0.5, 0.6 both 0.5 and 0.6
        // are refused, as each lies before 0.8.
        if (previous && key.time < previous->time) return Fail("keys go in time order");
        return true;
    }

    bool Curve(const Json& value, float length, AnimationCurveBinding& curve) {
        if (!value.is_object()) return Fail("expected an object: a curve");
        const Json* keys = nullptr;
        // curve.property holds some value even when the file names none, so a missing property can
        // only be noticed through this flag.
        bool named = false;
        bool ok = Members(value, {"path", "property", "keys"}, [&](const std::string& key, const Json& member) {
            if (key == "path") return String(member, curve.path);
            if (key == "property") return named = true, Choice(member, Properties, curve.property);
            return (keys = &member), true;
        });
        if (ok && !named) ok = Fail("a curve needs its property");
        // JSON null counts as empty here and gets this message. A number or a text does not, and
        // is left for List to refuse as not being an array.
        if (ok && (!keys || keys->empty())) ok = Fail("a curve needs one key or more");
        if (!ok) return false;
        return Member("keys", [&] {
            return List(*keys, [&](const Json& item) {
                AnimationKey key;
                // The pointer into curve.keys is used only during this call. The push_back after
                // it may move the keys elsewhere, so it must not be kept from one item to the
                // next.
                if (!Key(item, length, key, curve.keys.empty() ? nullptr : &curve.keys.back())) return false;
                curve.keys.push_back(key);
                return true;
            });
        });
    }

    // A clip of the controller: named once in it.
    bool Clip(const Json& value) {
        auto clip = AnimationClipOf(value);
        if (!clip) return false;
        if (_clips.contains(clip->name())) return Fail("a second clip named '" + clip->name() + "'");
        // std::move is only a cast here; the pointer is emptied inside emplace, so calling
        // clip->name() in the same argument list is fine.
        _clips.emplace(clip->name(), std::move(clip));
        return true;
    }

public:
    // Reads a clip without entering it in _clips, so it also serves for a clip that stands on its
    // own, where there is no controller to be unique in. Success is carried by the return values
    // alone; _failed is not consulted.
    std::shared_ptr<const AnimationClip> AnimationClipOf(const Json& value) {
        if (!value.is_object()) return Fail("expected an object: a clip"), nullptr;
        std::string name;
        // The length used when the file gives none. The curves are judged against it, so a clip
        // without a length refuses keys later than 1.
        float length = 1.0f;
        WrapMode wrap = WrapMode::Once;
        const Json* curvesValue = nullptr;
        bool ok = Members(value, {"name", "length", "wrapMode", "curves"}, [&](const std::string& key, const Json& member) {
            if (key == "name") return Name(member, name);
            if (key == "length") return Number(member, length) && (length >= 0 || Fail("a length of 0 or more"));
            if (key == "wrapMode") return Choice(member, WrapModes, wrap);
            return (curvesValue = &member), true;
        });
        if (ok && name.empty()) ok = Fail("a clip needs a name");
        if (!ok) return nullptr;
        std::vector<AnimationCurveBinding> curves;
        // The curves wait until the other members are done, since their keys are checked against
        // the length, which may come after them in the file. A bad curve makes the whole clip
        // fail.
        if (curvesValue && !Member("curves", [&] {
                return List(*curvesValue, [&](const Json& item) {
                    AnimationCurveBinding curve;
                    if (!Curve(item, length, curve)) return false;
                    curves.push_back(std::move(curve));
                    return true;
                });
            })) {
            return nullptr;
        }
        return std::make_shared<const AnimationClip>(name, length, std::move(curves), wrap);
    }

private:
    bool Condition(const Json& value, const AnimatorController& controller, AnimatorCondition& condition) {
        if (!value.is_object()) return Fail("expected an object: a condition");
        bool ok = Members(value, {"mode", "parameter", "threshold"}, [&](const std::string& key, const Json& member) {
            if (key == "mode") return Choice(member, ConditionModes, condition.mode);
            if (key == "parameter") return Name(member, condition.parameter);
            return Number(member, condition.threshold);
        });
        if (!ok) return false;
        // The parameters were all read before the layers, so a miss is final. A condition that
        // leaves out its parameter also ends here: its name is empty, and no parameter has an
        // empty name.
        const auto it = std::find_if(controller.parameters.begin(), controller.parameters.end(),
                                     [&](const auto& p) { return p.name == condition.parameter; });
        if (it == controller.parameters.end()) return Fail("there is no parameter '" + condition.parameter + "'");
        if (!ModeFits(condition.mode, it->type)) {
            return Fail(std::string("the mode ") + NameOf(ConditionModes, condition.mode) + " does not test a " +
                        NameOf(ParameterTypes, it->type) + " parameter ('" + condition.parameter + "')");
        }
        return true;
    }

    // Reads a transition and its conditions. Only the presence of a destination is checked here,
    // since it may name a state further down the list; Layer checks that it exists.
    bool Transition(const Json& value, const AnimatorController& controller, AnimatorStateTransition& transition) {
        if (!value.is_object()) return Fail("expected an object: a transition");
        const Json* conditions = nullptr;
        bool ok = Members(value, {"destination", "conditions", "hasExitTime", "exitTime", "duration", "hasFixedDuration"},
                          [&](const std::string& key, const Json& member) {
                              if (key == "destination") return Name(member, transition.destination);
                              if (key == "conditions") return (conditions = &member), true;
                              if (key == "hasExitTime") return Bool(member, transition.hasExitTime);
                              if (key == "exitTime") return Number(member, transition.exitTime);
                              if (key == "duration") return Number(member, transition.duration) && (transition.duration >= 0 || Fail("a duration of 0 or more"));
                              return Bool(member, transition.hasFixedDuration);
                          });
        if (ok && transition.destination.empty()) ok = Fail("a transition needs its destination");
        if (ok && conditions) {
            ok = Member("conditions", [&] {
                return List(*conditions, [&](const Json& item) {
                    AnimatorCondition condition;
                    if (!Condition(item, controller, condition)) return false;
                    transition.conditions.push_back(std::move(condition));
                    return true;
                });
            });
        }
        return ok;
    }

    bool Transitions(const Json& value, const AnimatorController& controller, std::vector<AnimatorStateTransition>& out) {
        return List(value, [&](const Json& item) {
            AnimatorStateTransition transition;
            if (!Transition(item, controller, transition)) return false;
            out.push_back(std::move(transition));
            return true;
        });
    }

    bool State(const Json& value, const AnimatorController& controller, AnimatorState& state) {
        if (!value.is_object()) return Fail("expected an object: a state");
        const Json* transitions = nullptr;
        bool ok = Members(value, {"name", "motion", "speed", "tag", "transitions"}, [&](const std::string& key, const Json& member) {
            if (key == "name") return Name(member, state.name);
            if (key == "motion") {
                // Null stands for a state without a clip, the same as leaving the member out.
                // Write emits null for such a state, so this form must stay readable.
                if (member.is_null()) return true;
                std::string clip;
                if (!Name(member, clip)) return false;
                const auto it = _clips.find(clip);
                if (it == _clips.end()) return Fail("there is no clip '" + clip + "'");
                // States that name the same clip share one object. Write depends on this, as it
                // tells clips apart by pointer.
                state.motion = it->second;
                return true;
            }
            if (key == "speed") return Number(member, state.speed);
            if (key == "tag") return String(member, state.tag);
            return (transitions = &member), true;
        });
        if (ok && state.name.empty()) ok = Fail("a state needs a name");
        if (ok && transitions) ok = Member("transitions", [&] { return Transitions(*transitions, controller, state.transitions); });
        return ok;
    }

    bool Layer(const Json& value, AnimatorController& controller) {
        if (!value.is_object()) return Fail("expected an object: a layer");
        AnimatorControllerLayer layer;
        // The first layer counts in full unless the file says otherwise, and later ones start at
        // 0. "First" means first accepted: if layer 0 was refused, layer 1 gets 1 here, but by
        // then the controller is not handed out anyway.
        layer.defaultWeight = controller.layers.empty() ? 1.0f : 0.0f;
        const Json* states = nullptr;
        const Json* anyState = nullptr;
        bool ok = Members(value, {"name", "defaultState", "defaultWeight", "states", "anyStateTransitions"},
                          [&](const std::string& key, const Json& member) {
                              if (key == "name") return Name(member, layer.name);
                              if (key == "defaultState") return String(member, layer.defaultState);
                              if (key == "defaultWeight") {
                                  return Number(member, layer.defaultWeight) &&
                                         ((layer.defaultWeight >= 0 && layer.defaultWeight <= 1) || Fail("a weight from 0 to 1"));
                              }
                              if (key == "states") return (states = &member), true;
                              return (anyState = &member), true;
                          });
        if (ok && layer.name.empty()) ok = Fail("a layer needs a name");
        if (!ok) return false;
        for (const auto& other : controller.layers)
            if (other.name == layer.name) return Fail("a second layer named '" + layer.name + "'");
        if (states) {
            ok = Member("states", [&] {
                return List(*states, [&](const Json& item) {
                    AnimatorState state;
                    if (!State(item, controller, state)) return false;
                    // The states accepted so far are searched before this one is added; after the
                    // push_back, each state would find itself.
                    if (layer.Find(std::string_view(state.name))) return Fail("a second state named '" + state.name + "'");
                    layer.states.push_back(std::move(state));
                    return true;
                });
            });
        }
        if (ok && anyState) ok = Member("anyStateTransitions", [&] { return Transitions(*anyState, controller, layer.anyStateTransitions); });
        // Stopping here keeps the checks below honest: with a refused state missing from the
        // layer, transitions to it would be reported as leading nowhere.
        if (!ok) return false;
        // Destinations are judged once every state of the layer is known.
        const auto known = [&](const std::string& name) { return layer.Find(std::string_view(name)) != nullptr; };
        // An empty default state is accepted and means the file names none; only a name that is
        // given must exist.
        if (!layer.defaultState.empty() && !known(layer.defaultState)) {
            ok = Member("defaultState", [&] { return Fail("there is no state '" + layer.defaultState + "' in the layer"); });
        }
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            for (std::size_t t = 0; t < layer.states[s].transitions.size(); ++t) {
                const std::string& to = layer.states[s].transitions[t].destination;
                if (known(to)) continue;
                // The reader left these places when the states were read, so the path is rebuilt
                // by hand for the error to point at, say, states, 2, transitions, 0. The four
                // steps in are matched by the four Leave calls below. The loop then goes on, so
                // each unknown destination is reported.
                _reader.EnterMember("states");
                _reader.EnterIndex(s);
                _reader.EnterMember("transitions");
                _reader.EnterIndex(t);
                ok = Fail("there is no state '" + to + "' in the layer");
                for (int i = 0; i < 4; ++i) _reader.Leave();
            }
        }
        for (std::size_t t = 0; t < layer.anyStateTransitions.size(); ++t) {
            const std::string& to = layer.anyStateTransitions[t].destination;
            if (known(to)) continue;
            _reader.EnterMember("anyStateTransitions");
            _reader.EnterIndex(t);
            ok = Fail("there is no state '" + to + "' in the layer");
            _reader.Leave();
            _reader.Leave();
        }
        if (!ok) return false;
        controller.layers.push_back(std::move(layer));
        return true;
    }

    // Not owned; the FieldReader must outlive this object.
    FieldReader& _reader;
    // The clips read so far, by name, for states to look up. The controller gets a clip only
    // through a state's motion, so one that no state names is checked but not kept.
    std::map<std::string, std::shared_ptr<const AnimationClip>> _clips;
    // Never reset, so one Reader serves for one value.
    bool _failed = false;
};

// Writes a list of transitions, for states and for the any-state list alike. Members are written
// even when they hold their defaults, and a threshold goes out for If and IfNot too, which
// Condition accepts with any mode.
void WriteTransitions(JsonWriter& json, const std::vector<AnimatorStateTransition>& transitions) {
    json.BeginArray();
    for (const auto& t : transitions) {
        json.BeginObject();
        json.Key("destination");
        json.String(t.destination);
        json.Key("conditions");
        json.BeginArray();
        for (const auto& c : t.conditions) {
            json.BeginObject();
            json.Key("mode");
            json.String(NameOf(ConditionModes, c.mode));
            json.Key("parameter");
            json.String(c.parameter);
            json.Key("threshold");
            json.Float(c.threshold);
            json.EndObject();
        }
        json.EndArray();
        json.Key("hasExitTime");
        json.Bool(t.hasExitTime);
        json.Key("exitTime");
        json.Float(t.exitTime);
        json.Key("duration");
        json.Float(t.duration);
        json.Key("hasFixedDuration");
        json.Bool(t.hasFixedDuration);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerFile::Read(const nlohmann::ordered_json& value, FieldReader& reader) {
    // A fresh Reader for each call keeps clip names and the failed flag of one controller out of
    // the next.
    return Reader(reader).Controller(value);
}

std::shared_ptr<const AnimatorController> AnimatorControllerFile::Parse(std::string_view text, const std::string& file,
                                                                        ContentErrors& errors) {
    auto document = ObjectTreeReader::Parse(text, file, errors);
    if (!document) return nullptr;
    // Declared before the reader that is given it, and so destroyed after it.
    NoReferences none;
    FieldReader reader(file, errors, none);
    return Read(*document, reader);
}

std::shared_ptr<const AnimationClip> AnimatorControllerFile::ReadClip(const nlohmann::ordered_json& value, FieldReader& reader) {
    return Reader(reader).AnimationClipOf(value);
}

void AnimatorControllerFile::WriteClip(const AnimationClip& clip, FieldWriter& writer) {
    JsonWriter& json = writer.json();
    // The failure is recorded but writing goes on, so the object is still opened and closed
    // properly and the surrounding JSON stays well formed.
    if (clip.HasSampler()) writer.Fail("the clip '" + clip.name() + "' is made in code and has no content form");
    json.BeginObject();
    json.Key("name");
    json.String(clip.name());
    json.Key("length");
    json.Float(clip.length());
    json.Key("wrapMode");
    const char* wrap = NameOf(WrapModes, clip.wrapMode());
    // A wrap mode without a text in the table is written as "Once", which is also what reading
    // assumes when the member is absent.
    json.String(wrap ? wrap : "Once");
    json.Key("curves");
    json.BeginArray();
    for (const auto& curve : clip.curves()) {
        json.BeginObject();
        json.Key("path");
        json.String(curve.path);
        json.Key("property");
        json.String(NameOf(Properties, curve.property));
        json.Key("keys");
        json.BeginArray();
        for (const auto& key : curve.keys) {
            json.BeginArray();
            json.Float(key.time);
            json.Float(key.value);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void AnimatorControllerFile::Write(const AnimatorController& controller, FieldWriter& writer) {
    JsonWriter& json = writer.json();
    json.BeginObject();
    json.Key("name");
    json.String(controller.name());
    json.Key("parameters");
    json.BeginArray();
    for (const auto& p : controller.parameters) {
        json.BeginObject();
        json.Key("name");
        json.String(p.name);
        json.Key("type");
        json.String(NameOf(ParameterTypes, p.type));
        // Parameter refuses a default on a trigger, so writing one would make the output
        // unreadable.
        if (p.type != AnimatorControllerParameterType::Trigger) {
            json.Key("default");
            if (p.type == AnimatorControllerParameterType::Float) json.Float(p.defaultFloat);
            else if (p.type == AnimatorControllerParameterType::Int) json.Int(p.defaultInt);
            else json.Bool(p.defaultBool);
        }
        json.EndObject();
    }
    json.EndArray();
    // Each clip once, in the order the states first name them.
    std::vector<const AnimationClip*> clips;
    // Compares by pointer, so a clip shared by three states is listed once. The search is linear
    // over the clips gathered so far.
    for (const auto& layer : controller.layers)
        for (const auto& state : layer.states)
            if (state.motion && std::find(clips.begin(), clips.end(), state.motion.get()) == clips.end()) clips.push_back(state.motion.get());
    json.Key("clips");
    json.BeginArray();
    for (const AnimationClip* clip : clips) AnimatorControllerFile::WriteClip(*clip, writer);
    json.EndArray();
    json.Key("layers");
    json.BeginArray();
    for (const auto& layer : controller.layers) {
        json.BeginObject();
        json.Key("name");
        json.String(layer.name);
        json.Key("defaultState");
        json.String(layer.defaultState);
        json.Key("defaultWeight");
        json.Float(layer.defaultWeight);
        json.Key("states");
        json.BeginArray();
        for (const auto& state : layer.states) {
            json.BeginObject();
            json.Key("name");
            json.String(state.name);
            json.Key("motion");
            // Only the clip's name goes here; its content is in the "clips" list above, and State
            // joins the two again by that name.
            if (state.motion) json.String(state.motion->name());
            else json.Null();
            json.Key("speed");
            json.Float(state.speed);
            json.Key("tag");
            json.String(state.tag);
            json.Key("transitions");
            WriteTransitions(json, state.transitions);
            json.EndObject();
        }
        json.EndArray();
        json.Key("anyStateTransitions");
        WriteTransitions(json, layer.anyStateTransitions);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace engine
