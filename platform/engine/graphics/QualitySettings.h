#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's quality levels (names in order) and the one in use. Headless the level only
// records the choice; a renderer reads it. Main thread only.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // The project's levels; the level in use is kept when it still exists, else the last one.
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    // Out-of-range levels are refused with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // Back to the levels "Low" and "High", with "Low" in use. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
