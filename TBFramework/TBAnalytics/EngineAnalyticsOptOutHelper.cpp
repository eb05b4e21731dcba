/*
 * Turns the opt-out's two waits, for the app's return to the foreground and for the vendor's
 * status, into callbacks tied to the helper's lifetime.
 */
#include "TBFramework/TBAnalytics/EngineAnalyticsOptOutHelper.h"

#include <memory>

#include "engine/analytics/DataPrivacy.h"
#include "engine/core/Ref.h"

namespace TB::Analytics {

void EngineAnalyticsOptOutHelper::FetchOptOutStatus(std::function<void(bool)> done) {
    // The answer may come after the helper went; it is then dropped.
    auto self = engine::Ref<EngineAnalyticsOptOutHelper>(this);
    engine::DataPrivacy::FetchOptOutStatus([self, done = std::move(done)](bool optedOut) {
        if (self) done(optedOut);
    });
}

void EngineAnalyticsOptOutHelper::OnApplicationPause(bool paused) {
    if (paused || !_appReturnedToForegroundActionListener) return;
    // Moved out before the call, because the action may set a new listener or lead to this
    // helper's destruction. A moved-from std::function has no specified content, hence the
    // explicit null.
    auto action = std::move(_appReturnedToForegroundActionListener);
    _appReturnedToForegroundActionListener = nullptr;
    action();
}

}  // namespace TB::Analytics
