// Animator controllers in their content form: any text either becomes a controller whose every
// name, clip, destination and condition was judged, or is refused with errors that each name the
// file. A controller read is written back and reads again into the same machine.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/serialization/AnimatorControllerFile.h"
#include "engine/serialization/FieldWriter.h"
#include "engine/text/JsonWriter.h"

namespace {

using quillora::fuzz::Require;

// Both parses and the writer get this one name, so the error check below can compare each error's
// file with it.
constexpr const char* FileName = "Fuzz.controller.json";

// Compares two controllers by position: layer n against layer n and state n against state n, so a
// write that reordered either would fail. Names and default states are compared as text, while
// parameters, transitions and curves are compared by count.
bool SameMachine(const engine::AnimatorController& a, const engine::AnimatorController& b) {
    // Sizes are compared before any element, because the loops index b with positions taken from
    // a. With 2 layers in a and 1 in b, reading b.layers[1] would run past the end.
    if (a.parameters.size() != b.parameters.size() || a.layers.size() != b.layers.size()) return false;
    for (std::size_t l = 0; l < a.layers.size(); ++l) {
        const auto& x = a.layers[l];
        const auto& y = b.layers[l];
        if (x.name != y.name || x.defaultState != y.defaultState || x.states.size() != y.states.size() ||
            x.anyStateTransitions.size() != y.anyStateTransitions.size()) {
            return false;
        }
        for (std::size_t s = 0; s < x.states.size(); ++s) {
            const auto& p = x.states[s];
            const auto& q = y.states[s];
            // The ! on each side turns a motion into a plain yes or no, so two states match here
            // when both have one or both lack one. The next line relies on this: once p.motion is
            // set, q.motion is set too and can be dereferenced.
            if (p.name != q.name || p.transitions.size() != q.transitions.size() || !p.motion != !q.motion) return false;
            if (p.motion && (p.motion->name() != q.motion->name() || p.motion->curves().size() != q.motion->curves().size())) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ContentErrors errors;
    const auto controller = engine::AnimatorControllerFile::Parse(quillora::fuzz::Text(data, size), FileName, errors);
    if (!controller) {
        Require(errors.count() > 0, "a refusal says why");
        for (const auto& error : errors.kept()) {
            Require(error.file == FileName, "every error names its file");
            Require(!error.message.empty(), "every error says what is wrong");
        }
        return 0;
    }
    Require(errors.empty(), "a controller read has no errors");
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states)
            for (const auto& transition : state.transitions) Require(layer.Find(std::string_view(transition.destination)) != nullptr, "every destination is a state of its layer");
        // A layer may leave its default state empty. A name that is given has to be found among
        // the states of that same layer.
        Require(layer.defaultState.empty() || layer.Find(std::string_view(layer.defaultState)) != nullptr, "the default state is there");
    }

    engine::JsonWriter json;
    engine::ContentErrors writeErrors;
    const std::string file = FileName;
    engine::FieldWriter writer(json, file, writeErrors);
    engine::AnimatorControllerFile::Write(*controller, writer);
    Require(writeErrors.empty(), "a controller read from a file can be written");
    const std::string written = json.TakeText();
    engine::ContentErrors again;
    const auto reread = engine::AnimatorControllerFile::Parse(written, FileName, again);
    Require(reread != nullptr, "what was written reads again");
    // The null check above has to come first, since both controllers are dereferenced here.
    Require(SameMachine(*controller, *reread), "what was written holds the same machine");
    return 0;
}
