#pragma once

namespace TB::Base {

// The one place where the framework registers its start-up hooks with the engine, in the
// order they run, its prefabs and its content types.
class TBFrameworkRegistry {
public:
    static void RegisterStartupHooks();
    // The framework's templates built in code (popups, overlays), as prefabs by resource path.
    static void RegisterPrefabs();
    // The framework's own implementations of its interfaces (deep-link access points), in
    // registry order.
    static void RegisterImplementations();
    // The framework's component types that content files name.
    static void RegisterTypes();
};

}  // namespace TB::Base
