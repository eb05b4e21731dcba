/*
 * Numbers the four ways an outside login can end and gives each a name as text.
 */
#pragma once

#include <string_view>

namespace TB::Account::ThirdParty {

// How an outside login ends.
enum class ThirdPartyAccountLoginStatus { Completed = 0, RequiresTBAccount = 1, Canceled = 2, Suspended = 3 };

constexpr std::string_view ToString(ThirdPartyAccountLoginStatus status) {
    switch (status) {
        case ThirdPartyAccountLoginStatus::Completed: return "Completed";
        case ThirdPartyAccountLoginStatus::RequiresTBAccount: return "RequiresTBAccount";
        case ThirdPartyAccountLoginStatus::Canceled: return "Canceled";
        case ThirdPartyAccountLoginStatus::Suspended: return "Suspended";
    }
    // Reached only by a value outside the enumerators, such as a cast 4; a new enumerator needs
    // its own case above.
    return "Unknown";
}

}  // namespace TB::Account::ThirdParty
