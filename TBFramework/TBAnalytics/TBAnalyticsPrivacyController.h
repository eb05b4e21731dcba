#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/RemoteOptOutManager.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"
#include "engine/core/Ref.h"

namespace TB::Analytics {

// Lets parents opt the device out of analytics. Local services stop by themselves; the remote
// ones fill one request that the backend confirms for all of them together. When every service
// taking part succeeded, "TBAnalytics_Enabled" becomes 0 for good; a failed service stays on
// its list for the next attempt. Main thread only.
class TBAnalyticsPrivacyController {
public:
    static constexpr const char* ClassName = "TBAnalyticsPrivacyController";
    static constexpr const char* OkTextId = "OK";
    static constexpr const char* ErrorTextId = "Something went wrong, please try again.";

    TBAnalyticsPrivacyController() = default;
    ~TBAnalyticsPrivacyController();
    TBAnalyticsPrivacyController(const TBAnalyticsPrivacyController&) = delete;
    TBAnalyticsPrivacyController& operator=(const TBAnalyticsPrivacyController&) = delete;

    void Initialize(std::vector<ILocalOptOutable*> localServices, std::vector<IRemoteOptOutable*> remoteServices);
    // Arms the controller: drops the services that cannot opt out and listens to the rest. A
    // device opted out before whose service can still collect is opted out at once.
    void DoOnBackendDataReceived();
    // Opens the overlay.
    void TryOptOut();

    bool IsAnalyticsEnabled() const { return _analyticsEnabled; }
    bool IsOnScreen() const { return _privacyOverlay != nullptr; }
    bool IsTryingToOptOut() const { return _isTryingToOptOut; }
    TBAnalyticsPrivacyOverlay* Overlay() const { return _privacyOverlay.get(); }
    const std::vector<ILocalOptOutable*>& LocalServices() const { return _localOptOutSDKs; }
    const std::vector<IRemoteOptOutable*>& RemoteServices() const { return _remoteOptOutSDKs; }

    // The overlay's opt-out button: the processing layer, then an attempt.
    void StartOptingOut();

private:
    // Listens to every service on the lists, once.
    void Arm();
    void HandleOnReadyToOptOut(IRemoteOptOutable* service);
    void HandleOnRemoteOptOutComplete(bool success);
    void HandleOnLocalOptOutSucceed(ILocalOptOutable* service);
    void HandleOnLocalOptOutFailed(ILocalOptOutable* service);
    void HandleOptingOutComplete();
    void Record(IOptOutable* service, bool success);
    void Unsubscribe(IOptOutable* service);
    void HandleOnOptOutButtonPressed();
    void HandleOnCloseButtonPressed();
    void HandleOnPrivacyPolicyTextClicked();

    engine::Ref<TBAnalyticsPrivacyOverlay> _privacyOverlay;
    bool _analyticsEnabled = true;
    std::vector<ILocalOptOutable*> _localOptOutSDKs;
    std::vector<IRemoteOptOutable*> _remoteOptOutSDKs;
    std::vector<IRemoteOptOutable*> _attemptRemote;
    int _readyToRemoteOptOutSDKs = 0;
    std::vector<std::pair<IOptOutable*, bool>> _sdksWithOptOutResult;
    int _totalOptOutSDKs = 0;
    std::unique_ptr<RemoteOptOutManager> _remoteOptOutManager;
    std::unique_ptr<OptOutRequestData> _optOutRequestData;
    bool _isTryingToOptOut = false;
    bool _armed = false;
};

}  // namespace TB::Analytics
