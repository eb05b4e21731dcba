#pragma once

#include <functional>
#include <string>

#include "app/shell/Popup/QLPopupBase.h"

namespace TB::QL::Core::UserGuide {

// Invites the user to the invite-a-friend page. Confirm opens the page and answers true once the
// page has reported back; cancel answers false. The parameter is the access point (a text) the
// popup reports its show, join and close with. Main thread only.
class ReferralPopup : public Common::Popup::QLPopupBase {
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
