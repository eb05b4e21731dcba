/*
 * Supplies the registry templates with the ordered list of units to search and with the set of
 * unit names registered so far. The list is read from a text resource on the first lookup that
 * finds it, then served from static state until a reset empties it.
 */
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/core/Resources.h"

namespace TB::Base {
namespace {

struct TBAssemblyData {
    std::vector<std::string> runtimeAssemblies;
};
ENGINE_JSON_RECORD(TBAssemblyData, runtimeAssemblies)

struct AssemblyState {
    bool assemblyDataLoaded = false;
    std::vector<std::string> runtimeAssemblies;
};

AssemblyState& State() {
    static AssemblyState state;
    static const engine::StaticStateReset reset("TBBaseReflectionHelper", [] { State() = AssemblyState{}; });
    return state;
}

}  // namespace

// Starts with the framework's own unit and grows through Register; the reset above does not touch
// it.
std::set<std::string>& TBBaseReflectionHelper::KnownUnits() {
    static std::set<std::string> units{FrameworkUnit};
    return units;
}

bool TBBaseReflectionHelper::TryGetRuntimeAssemblies(std::vector<std::string>& units) {
    auto& state = State();
    // The flag is set only after a successful parse, so a missing or malformed resource is tried
    // again on the next lookup, and a malformed one logs its error each time.
    if (!state.assemblyDataLoaded) {
        if (auto asset = engine::Resources::LoadText("TBAssemblyData")) {
            TBAssemblyData data;
            std::string error;
            if (engine::Json::FromJson(asset->text(), data, &error)) {
                state.runtimeAssemblies = std::move(data.runtimeAssemblies);
                state.assemblyDataLoaded = true;
            } else {
                TBLogger::LogError(LogTag, engine::Format("Error loading assembly data: {0}", error));
            }
        }
    }
    if (!state.assemblyDataLoaded) return false;
    units = state.runtimeAssemblies;
    return true;
}

void TBBaseReflectionHelper::ReportUnknownUnit(const std::string& unit) {
    TBLogger::LogError(LogTag, engine::Format("Error with reflection: {0}",
                                              "Could not load the code unit '" + unit + "'"));
}

}  // namespace TB::Base
