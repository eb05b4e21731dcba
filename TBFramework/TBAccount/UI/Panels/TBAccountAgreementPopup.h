#pragma once

#include <functional>
#include <string>

namespace TB::Account::UI {

// The China login agreement on the account popup, with "取消" and "同意": `answered` hears once
// whether the user agreed, whichever button closes it. False without the account UI manager.
bool ShowAgreementPopup(const std::string& info, std::function<void(bool agreed)> answered);

}  // namespace TB::Account::UI
