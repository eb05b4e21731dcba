/*
 * Runs the referral invitation: it keeps the access point for its reports, opens the referral page
 * on confirm, and gives its answer once through Close.
 */
#include "app/shell/UserGuide/ReferralPopup.h"

#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/GameJumpHelper.h"

namespace TB::QL::Core::UserGuide {

void ReferralPopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    // The pointer form of any_cast gives null for another type, a string literal included, and the
    // access point then keeps its value.
    if (const auto* accessPoint = std::any_cast<std::string>(&param)) _accessPoint = *accessPoint;
}

void ReferralPopup::DoLogic(std::function<void(bool)> answer) {
    _closeCallback = std::move(answer);
    QLAnalytics::LogReferralPopupShow(_accessPoint);
}

void ReferralPopup::OnConfirmButtonTap() {
    engine::Ref<ReferralPopup> self(this);
    Common::GameJumpHelper::OpenReferral("", [self] {
        if (self) self->Close(true);
    });
    QLAnalytics::LogReferralPopupJoin(_accessPoint);
}

void ReferralPopup::OnCancelButtonTap() {
    // Once answered, a further tap is neither answered nor reported.
    if (!_closeCallback) return;
    Close(false);
    QLAnalytics::LogReferralPopupClose(_accessPoint);
}

void ReferralPopup::Close(bool result) {
    if (auto callback = std::exchange(_closeCallback, {})) callback(result);
}

}  // namespace TB::QL::Core::UserGuide
