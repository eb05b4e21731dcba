#pragma once

#include <vector>

#include "engine/core/Delegate.h"

namespace TB::QL {

// Reset methods of the app's static state, run together when the app asks for a clean slate
// (the scene loader does between scenes). Main thread only.
class StaticFieldManager {
public:
    using DisposeMethod = engine::Delegate<void()>;

    // Adds the method unless an equal one is registered.
    static void RegisterDisposeMethod(const DisposeMethod& method);
    static void UnregisterDisposeMethod(const DisposeMethod& method);
    // Calls every registered method in registration order; a method may unregister itself.
    static void DisposeAll();
    static int Count();
};

}  // namespace TB::QL
