/*
 * Keeps the level names and the index in use in one static state, which the setters change
 * together so that the index fits the list.
 */
#include "engine/graphics/QualitySettings.h"

#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> names{"Low", "High"};
    int level = 0;
};

State& Quality() {
    static State state;
    // Made on the first use of the state; the lambda needs no capture because state is static.
    static const StaticStateReset reset("engine::QualitySettings", [] { state = State{}; });
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return Quality().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    auto& state = Quality();
    state.names = std::move(names);
    // With level 2 in use, a list of two names moves it to 1. An empty list gives -1, which the
    // next line raises to 0.
    if (state.level >= static_cast<int>(state.names.size())) state.level = static_cast<int>(state.names.size()) - 1;
    if (state.level < 0) state.level = 0;
}

int QualitySettings::GetQualityLevel() { return Quality().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    auto& state = Quality();
    if (index < 0 || index >= static_cast<int>(state.names.size())) {
        Debug::LogWarning("QualitySettings: there is no quality level " + std::to_string(index) + ".");
        return;
    }
    state.level = index;
}

void QualitySettings::Reset() { Quality() = State{}; }

}  // namespace engine
