/*
 * Puts the grown-up check between a tap and the study-center page: the lambda handed to the gate
 * opens the page and logs the visit only when the check was passed.
 */
#include "app/shell/Buttons/UIStudyCenterButton.h"

#include "app/analytics/QLAnalytics.h"
#include "app/shell/Loader.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLParentsLock.h"
#include "app/core/SceneName.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL::Core {

void UIStudyCenterButton::TapLogic(const TapInfo& /*tapInfo*/) {
    QLParentsLock::Show(
        [](bool passed) {
            if (!passed) return;
            Common::ShellLinks::OpenStudyCenter(0, {}, std::nullopt);
            // Any last loaded scene other than the hub is logged as "LessonSelect".
            const bool fromHub = Loader::LastLoadedScene() == Common::ToString(Common::SceneName::MainHub);
            QLAnalytics::LogStudyCenterEnter(fromHub ? "HUB" : "LessonSelect");
        },
        QLParentsLockAccessPoint::StudyCenterButton);
}

}  // namespace TB::QL::Core
