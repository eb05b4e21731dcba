/*
 * Initialize takes the access point and DoLogic the answer callback; confirm and cancel both end
 * in Close, which passes on the result.
 */
#include "app/shell/UserGuide/AfterShareReferralPopup.h"

#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/GameJumpHelper.h"
#include "engine/ui/Button.h"

namespace TB::QL::Core::UserGuide {

void AfterShareReferralPopup::Initialize(const std::any& param) {
    QLMaskPopupBase::Initialize(param);
    // The pointer form gives null for another type instead of throwing, and the access point then
    // stays as it was. Only a std::string matches, not a const char*.
    if (const auto* accessPoint = std::any_cast<std::string>(&param)) _accessPoint = *accessPoint;
}

void AfterShareReferralPopup::DoLogic(std::function<void(bool)> answer) {
    _closeCallback = std::move(answer);
    QLAnalytics::LogReferralreturnPopuopShow();
}

void AfterShareReferralPopup::OnConfirmButtonTap() {
    QLAnalytics::LogReferralreturnPopuopClick(LearningTask::LearningTaskManager::GetUserType());
    engine::Ref<AfterShareReferralPopup> self(this);
    // The page may report after the popup has gone, hence the Ref.
    Common::GameJumpHelper::OpenReferral(_accessPoint, [self] {
        if (self) self->Close(true);
    });
}

void AfterShareReferralPopup::OnCancelButtonTap() {
    // Before the popup has come in there is nobody to answer: the button stays for a later tap.
    if (!_closeCallback) return;
    if (cancelButton) cancelButton->SetInteractable(false);
    Close(false);
}

void AfterShareReferralPopup::Close(bool result) {
    // Emptied before the call: after a cancel, a late report from the page finds nothing to
    // answer.
    if (auto callback = std::exchange(_closeCallback, {})) callback(result);
}

}  // namespace TB::QL::Core::UserGuide
