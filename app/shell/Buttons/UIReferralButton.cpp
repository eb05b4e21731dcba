/*
 * Shows the referral button and logs its appearances, and on a tap opens the referral page at once
 * or after the parental gate.
 */
#include "app/shell/Buttons/UIReferralButton.h"

#include "app/analytics/QLAnalytics.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/Buttons/ButtonVisual.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/QLParentsLock.h"

namespace TB::QL::Core {
namespace {

void OpenReferral() { Common::GameJumpHelper::OpenReferral(UIReferralButton::AccessPoint, {}); }

}  // namespace

void UIReferralButton::ToggleVisual(bool on, bool withTween) {
    // Comes before the logging, so a button held back by review mode is not recorded as shown.
    if (ButtonVisual::InReviewMode()) on = false;
    // Must run before the base call, which updates the shown state: switching on a button that is
    // already on logs nothing.
    if (on && !Shown()) QLAnalytics::LogReferralButtonShown();
    UISimpleButton::ToggleVisual(on, withTween);
}

void UIReferralButton::TapLogic(const TapInfo& /*tapInfo*/) {
    QLAnalytics::LogReferralButtonClick(LearningTask::LearningTaskManager::GetUserType());
    if (!GameManagement::QLCustomGameDataManager().ShowReferralParentsLock()) {
        OpenReferral();
        return;
    }
    QLParentsLock::Show(
        [](bool passed) {
            if (passed) OpenReferral();
        },
        QLParentsLockAccessPoint::UIReferralButton);
}

}  // namespace TB::QL::Core
