#pragma once

namespace TB::Base {

// The developer-console commands of test mode and of the outreach modules (push registration,
// update alerts). Registered with the framework's own set.
class TBOutreachConsoleCommands {
public:
    static void Register();
};

}  // namespace TB::Base
