#pragma once

namespace TB::Account::Core::Data {

// Whether this is the app's first session, kept as an integer under the preference
// "TBAccountDataSessionInfo": the first construction ever finds nothing, reports a first
// session and stores 1 at once.
class TBAccountDataSessionInfo {
public:
    static constexpr const char* Key = "TBAccountDataSessionInfo";

    TBAccountDataSessionInfo();

    bool IsFirstSession() const { return _isFirstSession; }

    static void RegisterFirstSession();
    static void ResetFirstSession();

private:
    bool _isFirstSession = false;
};

}  // namespace TB::Account::Core::Data
