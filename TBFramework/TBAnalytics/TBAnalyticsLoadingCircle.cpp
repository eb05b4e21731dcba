/*
 * Turns the ring with one endless coroutine, started on enable and stopped on disable; _turning
 * prevents a second one, which would step the ring twice per interval, and _disposed blocks later
 * starts.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsLoadingCircle.h"

#include "TBFramework/common/Components/TBColorRing.h"

namespace TB::Analytics {

void TBAnalyticsLoadingCircle::OnEnable() {
    if (_disposed || _turning) return;
    _turning = true;
    StartCoroutine(Turn());
}

void TBAnalyticsLoadingCircle::OnDisable() {
    _turning = false;
    StopAllCoroutines();
}

void TBAnalyticsLoadingCircle::Dispose() {
    _disposed = true;
    OnDisable();
}

engine::Routine TBAnalyticsLoadingCircle::Turn() {
    while (true) {
        TBCommon::TBColorRing::Step(_images, Color);
        co_await engine::WaitForSeconds(Framerate);
    }
}

}  // namespace TB::Analytics
