#pragma once

#include <vector>

#include "engine/core/Delegate.h"

namespace Utils {

// Resets of static state that the scene loader runs when it frees unreferenced assets.
// Main thread only.
class StaticFieldManager {
public:
    // Registered once: an equal callback (same object and member function, or the same
    // callable) is not added again.
    static void RegisterDisposeMethod(const engine::Delegate<void()>& callback);
    // Takes one equal entry away.
    static void UnregisterDisposeMethod(const engine::Delegate<void()>& callback);
    // Runs every entry in order and keeps them registered; entries whose object is gone are
    // taken away as they are met.
    static void DisposeAll();
    static const std::vector<engine::Delegate<void()>>& MethodList();
};

}  // namespace Utils
