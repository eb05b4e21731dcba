#pragma once

namespace TB::QL {

// The one place where this build registers its scenes, its module proxies (in the module
// registry order of this build), its object templates and its start-up hooks with the engine
// and the framework.
class AppRegistry {
public:
    static void RegisterScenes();
    static void RegisterModuleProxies();
    // Object templates that the app's content would otherwise ship as prefabs.
    static void RegisterPrefabs();
    static void RegisterStartupHooks();
    // The component types that content files name: the engine's, then each layer's in order.
    static void RegisterContentTypes();
    // Each area fills the links through which the areas below it reach it, in the areas' order
    // (shell, media, mini-games, study center, hub, cards edition). Links are wiring, not state:
    // filling them again changes nothing.
    static void FillAreaLinks();
    // The links, the content types, then all of the above, in that order.
    static void RegisterAll();

    // The code unit of the app's own implementations.
    static constexpr const char* AppUnit = "Quillora";
};

}  // namespace TB::QL
