#pragma once

#include <functional>

#include "app/shell/Popup/QLPopupBase.h"

namespace TB::QL::Core::UserGuide {

// Reminds the user to log in. Confirm runs the app's standard login; the popup closes once a user
// is logged in or a grown-up has passed the gate and the account screens have gone, answering
// whether a user is logged in (a refused gate leaves it up); cancel closes with false. Every close
// is reported with the button that closed it. Main thread only.
class LoginReminderPopup : public Common::Popup::QLPopupBase {
public:
    static constexpr const char* EventName = "LogInReminder";
    static constexpr const char* AccessPoint = "LoginReminder";

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Scale; }
    void DoLogic(std::function<void(bool confirm)> answer) override;

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override { Close(false); }

private:
    void Close(bool result);

    std::function<void(bool)> _closeCallback;
};

}  // namespace TB::QL::Core::UserGuide
