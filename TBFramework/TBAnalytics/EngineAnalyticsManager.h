#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/EngineAnalyticsOptOutHelper.h"
#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"
#include "engine/core/Ref.h"

namespace TB::Analytics {

// Sends custom events to the engine's analytics service (whose stand-in also hands them to the
// backend's collector). Events logged before Initialize are dropped. Never fails towards the
// caller: a refused event is logged as an error. Opts out through the vendor's privacy page.
class EngineAnalyticsManager : public ILocalOptOutable {
public:
    ~EngineAnalyticsManager() override;
    static constexpr const char* MessengerName = "EngineAnalyticsManager";
    static constexpr const char* ServiceName = "EngineAnalytics";
    // The most parameters one event may carry.
    static constexpr size_t MaxParameters = 10;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Follows test mode.
    bool IsDebugMode() const { return _debugMode; }

    void LogEvent(const std::string& eventName);
    // Parameters that are none or collections are left out with a warning: the service takes neither.
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    // Opens the vendor's privacy page; once it is closed (or the app is back from the browser)
    // the vendor says whether the player opted out there.
    void OptOut() override;
    void OnPrivacyURLReceived(const std::string& url);
    void OnFailedToGetPrivacyURL(const std::string& reason);
    void HandleOnOptOutAttemptComplete(int webViewId);
    void TryCompleteOptingOut();
    // Switches the engine's analytics off.
    static void DisableAllAnalytics();
    bool IsOptingOut() const { return _optOutHelper != nullptr; }
    const std::string& PrivacyURL() const { return _privacyURL; }

private:
    void HandleOnOptOutStatusReceived(bool optedOut);
    void StopWaitingForWebView();

    bool _isInitialized = false;
    bool _waitingForWebView = false;
    std::string _privacyURL;
    engine::Ref<EngineAnalyticsOptOutHelper> _optOutHelper;
    bool _debugMode = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Analytics
