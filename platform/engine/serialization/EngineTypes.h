#pragma once

namespace engine {

// The engine's one place of content registration: its component types, by name, with
// TypeRegistry, and the prefab and scene files made loadable (ContentFiles::Install). Called
// by the app's registry, before its own layers', and by the engine's test fixture; registering
// again in the same world changes nothing.
class EngineTypes {
public:
    EngineTypes() = delete;
    static void Register();
};

}  // namespace engine
