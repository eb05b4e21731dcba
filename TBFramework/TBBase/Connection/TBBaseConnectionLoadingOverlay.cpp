/*
 * Shows and hides the loading popup during connection and reports how long the connection screen
 * was visible. Initialize decides whether any of this is active, the release-start event marks the
 * moment the screen becomes visible, and closing sends either the visible duration or a "not seen"
 * event.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionLoadingOverlay.h"

#include "TBFramework/TBBase/Connection/TBBaseConnectionAnalyticsLogger.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionTime.h"
#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"

namespace TB::Base {
namespace {

// Falls back to 0 when there is no time tracker.
int32_t ConnectionDuration() {
    const auto* time = TBBaseConnectionTime::Instance();
    return time ? time->ConnectionDuration() : 0;
}

}  // namespace

// Without this the event would keep a binding to a destroyed object.
TBBaseConnectionLoadingOverlay::~TBBaseConnectionLoadingOverlay() { Unsubscribe(); }

void TBBaseConnectionLoadingOverlay::Initialize(bool connectionScreenEnabled) {
    _connectionScreenEnabled = connectionScreenEnabled;
    if (!_connectionScreenEnabled) return;
    TBBaseStarterProxyManager::Instance().OnReleaseStart.Add(
        engine::Bind(this, &TBBaseConnectionLoadingOverlay::HandleOnReleaseStart));
    _subscribed = true;
}

// The flag makes repeated calls harmless: the handler, the close and the destructor all come
// through here.
void TBBaseConnectionLoadingOverlay::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    TBBaseStarterProxyManager::Instance().OnReleaseStart.Remove(
        engine::Bind(this, &TBBaseConnectionLoadingOverlay::HandleOnReleaseStart));
}

void TBBaseConnectionLoadingOverlay::HandleOnReleaseStart() {
    // Only the first release start counts, so a later one cannot move the start time.
    Unsubscribe();
    _isConnectionScreenVisible = true;
    _connectionScreenVisibleStartTime = ConnectionDuration();
}

void TBBaseConnectionLoadingOverlay::ShowConnectionLoadingOverlay() {
    if (!_connectionScreenEnabled) return;
    Utilities::TBLoadingPopup::ShowPopup(AccessPoint, 0.0f);
    _isShown = true;
}

void TBBaseConnectionLoadingOverlay::CloseConnectionLoadingOverlay() {
    if (!_connectionScreenEnabled) return;
    // A fetch that never started never showed it: nothing to take down, and nothing to complain of.
    if (_isShown) Utilities::TBLoadingPopup::ClosePopup(AccessPoint);
    _isShown = false;
    Unsubscribe();
    if (!_isConnectionScreenVisible) {
        TBBaseConnectionAnalyticsLogger::LogConnectionScreenNotSeenEvent();
        return;
    }
    _isConnectionScreenVisible = false;
    // Both readings are whole seconds of the same stopwatch: visible at 3 and closed at 11 reports
    // 8.
    TBBaseConnectionAnalyticsLogger::LogConnectionScreenVisibleDurationEvent(ConnectionDuration() -
                                                                             _connectionScreenVisibleStartTime);
}

}  // namespace TB::Base
