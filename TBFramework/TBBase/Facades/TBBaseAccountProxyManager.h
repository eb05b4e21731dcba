#pragma once

#include <string>

namespace TB::Base {

// The facade through which the framework asks about the user's account. This build has no
// account module, so every query answers as the facade does without one; the facade grows
// (proxy discovery, forwarding, events) together with the account module.
class TBBaseAccountProxyManager {
public:
    // "PhoneNumber", "Email", ...; empty without an account module.
    static std::string GetUserAccountType();
};

}  // namespace TB::Base
