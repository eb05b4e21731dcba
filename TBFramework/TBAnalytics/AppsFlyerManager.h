#pragma once

#include <string>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Base {
struct AnalyticsInformationData;
}

namespace TB::Analytics {

// The AppsFlyer service's manager: text parameters, a stand-in SDK that hands the events to the
// backend's collector, and the remote opt-out. Not ready without the app id or the developer
// key (from the analytics settings), or after an opt-out; events before it is ready are dropped.
class AppsFlyerManager : public IRemoteOptOutable {
public:
    static constexpr const char* MessengerName = "AppsFlyerManager";
    static constexpr const char* ServiceName = "AppsFlyer";
    using TextParameters = TBAnalyticsLogger::TextParameters;

    void Initialize(const Base::AnalyticsInformationData& record);
    bool IsInitialized() const { return _isInitialized; }

    // Null parameters send an empty set.
    void LogEvent(const std::string& eventName, const TextParameters* parameters = nullptr);

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    void OptOut(OptOutRequestData& request) override;
    void CompleteOptingOut(bool success) override;

private:
    bool _isInitialized = false;
    std::string _appId;
};

// The Firebase service's manager. Only the Google Play and iOS distributions have it; its
// events go to the backend's collector. Opts out by itself, at once.
class FirebaseAnalyticsManager : public ILocalOptOutable {
public:
    static constexpr const char* MessengerName = "FirebaseAnalyticsManager";
    static constexpr const char* ServiceName = "Firebase";

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void LogEvent(const std::string& eventName);
    // Texts, numbers and booleans go; none and collections are left out with an error line.
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    void OptOut() override;

private:
    bool _isInitialized = false;
};

// Flurry is obsolete: every call writes one log line and nothing is sent.
class FlurryManager {
public:
    static constexpr const char* MessengerName = "FlurryManager";
    using TextParameters = TBAnalyticsLogger::TextParameters;

    void LogEvent(const std::string& eventName, const TextParameters* parameters = nullptr);
    void StartTimedEvent(const std::string& eventName, const TextParameters* parameters = nullptr);
    void StopTimedEvent(const std::string& eventName, const TextParameters* parameters = nullptr);
};

}  // namespace TB::Analytics
