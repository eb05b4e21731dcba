#pragma once

namespace TB::Base {

// The one place where the framework registers its start-up hooks with the engine, in the
// order they run.
class TBFrameworkRegistry {
public:
    static void RegisterStartupHooks();
};

}  // namespace TB::Base
