/*
 * Turns the access point into its text once, settles an exempt point on the spot, and otherwise
 * hands the text and the caller's callback to the framework gate, whose status callback logs
 * before it answers.
 */
#include "app/shell/QLParentsLock.h"

#include <algorithm>
#include <string>

#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockStatus.h"
#include "app/analytics/QLAnalytics.h"

namespace TB::QL {

void QLParentsLock::Show(std::function<void(bool passed)> callback, QLParentsLockAccessPoint accessPoint) {
    const std::string text = ToString(accessPoint);
    if (std::find(AndroidRemoveLockPoints.begin(), AndroidRemoveLockPoints.end(), accessPoint) !=
        AndroidRemoveLockPoints.end()) {
        // An exempt point answers before Show returns and logs no event, so a caller must be ready
        // for its callback to run inside the call.
        if (callback) callback(true);
        return;
    }
    Base::TBParentsLockManager::Show(
        Base::TBParentsLockManager::StatusCallback([callback = std::move(callback), text](const Base::TBParentsLockStatus& status) {
            QLAnalytics::LogEvent("QLParentsLockClose", {{"AccessPoint", text},
                                                         {"LockType", status.ParentLockType()},
                                                         {"Result", status.IsPassed() ? "Passed" : "Cancel"}});
            if (callback) callback(status.IsPassed());
        }),
        text);
}

}  // namespace TB::QL
