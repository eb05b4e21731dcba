#pragma once

namespace TB::Base {

// The one place where the framework registers its start-up hooks with the engine, in the
// order they run, and its prefabs.
class TBFrameworkRegistry {
public:
    static void RegisterStartupHooks();
    // The framework's templates built in code (popups, overlays), as prefabs by resource path.
    static void RegisterPrefabs();
    // The framework's own implementations of its interfaces (deep-link access points), in
    // registry order.
    static void RegisterImplementations();
};

}  // namespace TB::Base
