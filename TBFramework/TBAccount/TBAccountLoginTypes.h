#pragma once

namespace TB::Account {

// How the logged-in account signs in, as the rest of the app reads it.
struct TBAccountData {
    enum class LoginTypes { None = 0, Email = 1, PhoneNumber = 2 };
};

}  // namespace TB::Account
