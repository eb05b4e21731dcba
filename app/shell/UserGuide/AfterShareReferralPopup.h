#pragma once

#include <functional>
#include <string>

#include "app/shell/Popup/QLMaskPopupBase.h"

namespace TB::QL::Core::UserGuide {

// Shown after the user has shared: invites back to the invite-a-friend page for the popup's
// access point (its parameter, a text). Confirm opens the page and answers true once the page
// has reported back; cancel answers false and takes no second tap. Main thread only.
class AfterShareReferralPopup : public Common::Popup::QLMaskPopupBase {
public:
    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;

    const std::string& AccessPoint() const { return _accessPoint; }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;

private:
    void Close(bool result);

    std::function<void(bool)> _closeCallback;
    std::string _accessPoint;
};

}  // namespace TB::QL::Core::UserGuide
