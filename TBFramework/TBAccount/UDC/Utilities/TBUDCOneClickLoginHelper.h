#pragma once

namespace TB::Account::UDC::Core::Utilities {

class TBUDCOneClickLoginHelper {
public:
    // What the user is shown for a failed one-click request: missing permission, a time-out, or
    // any other failure.
    static const char* GetOneClickLoginErrorMessage(int errorCode);
};

}  // namespace TB::Account::UDC::Core::Utilities
