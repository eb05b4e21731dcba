#pragma once

#include <string>

namespace TB::Base {

// The connection popups' texts, looked up in the framework's own texts (module "TBBase") at
// display time, with the English text as key and fallback.
class TBBaseConnectionLocalizedMessages {
public:
    static std::string ConnectToTBBackendFailedPopupMessage();
    static std::string ConnectToTBBackendFailedPopupOpenSettingsMessage();
    static std::string GenericTryAgainPopupMessage();
    static std::string AppMustCloseMessage();
    static std::string ServicesPartiallyOnlineMessage();
    static std::string TryAgain();
    static std::string PlayOffline();
    static std::string Cancel();
    static std::string OK();
};

}  // namespace TB::Base
