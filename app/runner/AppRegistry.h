#pragma once

namespace TB::QL {

// The one place where the app registers its scenes and start-up hooks with the engine, in the
// order they must run.
class AppRegistry {
public:
    static void RegisterScenes();
    static void RegisterStartupHooks();
};

}  // namespace TB::QL
