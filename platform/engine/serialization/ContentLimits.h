#pragma once

#include <cstddef>

namespace engine {

// What a content file may hold, so a broken or hostile file is refused before it exhausts
// memory or the stack: generous for any lesson, sector or scene.
struct ContentLimits {
    // A prefab or scene file's text.
    static constexpr std::size_t MaxFileBytes = 16u << 20;
    // Levels of children below a root, nested prefabs included.
    static constexpr int MaxTreeDepth = 128;
    // Prefabs inside prefabs.
    static constexpr int MaxNestingDepth = 16;
    // Objects and components of one file once its nested prefabs are in.
    static constexpr int MaxObjects = 100000;
    static constexpr int MaxComponents = 400000;
};

}  // namespace engine
