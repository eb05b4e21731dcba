#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, drawn in list order: a renderer or sorting group on a later
// layer is drawn in front of one on an earlier layer, whatever their orders in layer. A
// layer's value is its place relative to "Default" (id 0), so layers before Default have
// negative values. Main thread only.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    static const std::vector<SortingLayer>& layers();
    // Replaces the layers by these names, in drawing order; "Default" is put first when the
    // list does not name it. Ids follow the names: a name keeps its id across calls.
    static void SetLayers(const std::vector<std::string>& names);

    // 0 (Default's value) for an unknown id or name.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    // 0 (Default) for an unknown name; "" for an unknown id.
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    static bool IsValid(int id);

    // Back to the one layer "Default". Registered with StaticState.
    static void Reset();
};

}  // namespace engine
