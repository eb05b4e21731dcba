/*
 * Holds the layer list in one shared state and answers lookups by id or name with a linear search
 * over it. SetLayers rebuilds the list, drawing ids from a map that outlives each rebuild, then
 * numbers the values around Default. Reset drops list and map together.
 */
#include "engine/graphics/SortingLayer.h"

#include <algorithm>
#include <map>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct State {
    std::vector<SortingLayer> layers{SortingLayer{0, "Default", 0}};
    // Names from earlier lists stay here, so a layer taken out and later put back gets its old id.
    std::map<std::string, int, std::less<>> ids{{"Default", 0}};
    int nextId = 1;
};

State& Layers() {
    static State state;
    static const StaticStateReset reset("engine::SortingLayer", [] { state = State{}; });
    return state;
}

const SortingLayer* FindId(int id) {
    for (const auto& layer : Layers().layers)
        if (layer.id == id) return &layer;
    return nullptr;
}

const SortingLayer* FindName(std::string_view name) {
    for (const auto& layer : Layers().layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

}  // namespace

const std::vector<SortingLayer>& SortingLayer::layers() { return Layers().layers; }

// With "Back", "Default", "Front" on a fresh state, the ids become 1, 0, 2 and the values -1, 0,
// 1.
void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    auto& state = Layers();
    std::vector<std::string> order = names;
    if (std::find(order.begin(), order.end(), "Default") == order.end()) order.insert(order.begin(), "Default");
    state.layers.clear();
    for (const auto& name : order) {
        // The search sees the list built so far, so a repeated name keeps its first place only.
        if (FindName(name)) continue;
        auto [it, added] = state.ids.try_emplace(name, state.nextId);
        if (added) ++state.nextId;
        state.layers.push_back(SortingLayer{it->second, name, 0});
    }
    // Default is found on each call: it was put into the order above, and its id is 0 from the
    // start.
    const auto defaultAt = static_cast<int>(
        std::find_if(state.layers.begin(), state.layers.end(), [](const SortingLayer& l) { return l.id == 0; }) -
        state.layers.begin());
    for (size_t i = 0; i < state.layers.size(); ++i) state.layers[i].value = static_cast<int>(i) - defaultAt;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto* layer = FindId(id);
    return layer ? layer->value : 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto* layer = FindName(name);
    return layer ? layer->value : 0;
}

int SortingLayer::NameToID(std::string_view name) {
    const auto* layer = FindName(name);
    return layer ? layer->id : 0;
}

std::string SortingLayer::IDToName(int id) {
    const auto* layer = FindId(id);
    return layer ? layer->name : std::string();
}

bool SortingLayer::IsValid(int id) { return FindId(id) != nullptr; }

void SortingLayer::Reset() { Layers() = State{}; }

}  // namespace engine
