#pragma once

namespace TB::Base {

// None (created) -> Pending (running or waiting) -> Completed (answer or network error) or
// Timeout (stalled) -> Pending again on a restart.
enum class TBWebRequestState { None = 0, Pending = 1, Timeout = 2, Completed = 3 };

inline const char* ToString(TBWebRequestState state) {
    switch (state) {
        case TBWebRequestState::None: return "None";
        case TBWebRequestState::Pending: return "Pending";
        case TBWebRequestState::Timeout: return "Timeout";
        case TBWebRequestState::Completed: return "Completed";
    }
    return "Unknown";
}

}  // namespace TB::Base
