#pragma once

namespace TB::Account::Core {

// Put before an error code shown to the user: a backend code, a connection-step error.
struct TBAccountErrorPrefixes {
    static constexpr const char* BackendError = "AccB";
    static constexpr const char* ConnectionStepError = "AccC";
};

}  // namespace TB::Account::Core
