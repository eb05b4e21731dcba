#pragma once

namespace TB::Base {

// The framework's own developer-console commands.
class TBBaseConsoleCommands {
public:
    // Registers the set with the console once per process; later calls do nothing.
    static void Initialize();
    static bool IsInitialized();
};

}  // namespace TB::Base
