#pragma once

#include <map>
#include <optional>
#include <string>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Account::Analytics {

// How users move through the account screens: the login and sign-up funnel with its duration,
// page views, button presses, shown errors and the one-click login information. Events go to
// SensorsData first, then to the engine's analytics service, unless said otherwise. Never
// waits for the services and never fails. Main thread only.
class TBAccountAnalyticsHelper {
public:
    static constexpr const char* ClassName = "TBAccountAnalyticsHelper";
    static constexpr int GetOneClickInfoTimeoutErrorCode = 50004;
    static constexpr const char* GetOneClickInfoTimeoutErrorMessage = "用户初始化超时";
    static constexpr const char* LoginSignUpStartTrackingKey = "TBAccount_Login_SignUp_Start";

    using EventProperties = std::map<std::string, TB::Analytics::TBAnalyticsParameters>;
    // Extra parameters by event name, appended to those events; none until the app sets them.
    static std::optional<EventProperties> CustomEventProperties;
    // A login or sign-up has started and not yet ended.
    static bool IsLoginSignUpStartFlow;

    static void LogAccountUIOpen();
    static void LogLoginSignUpStart(const std::string& panelName);
    static void LogLoginSignUpQuit(const std::string& panelName);
    // loginType: "login" or "signup".
    static void LogAccountLoginSignUpSuccess(const std::string& panelName, const std::string& loginType);
    static void LogAccountFlowPageshow(const std::string& panelName);
    static void LogAccountUIButtonClick(const std::string& buttonName, const std::string& panelName,
                                        const std::string& accessPoint);
    static void LogAccountUIError(const std::string& error, const std::string& panelName,
                                  std::optional<int> errorCode = std::nullopt);
    static void LogAccountGetOneClickInfoResult(bool hasOneClickLoginPhoneInfo, int errorCode, const std::string& errorMessage,
                                                int times, const std::string& accessPoint);
    static void LogAccountGetOneClickInfoTimeoutResult(const std::string& accessPoint);
    static void LogAccountGetOneClickInfoUDCRequest(bool hasOneClickLoginPhoneInfo, int errorCode,
                                                    const std::string& errorMessage, const std::string& accessPoint);

    // "EU" with the data-storage notice, else "China" in CN, else "Oversea".
    static std::string GetRegion();
    // The region word and "_" (when there is one), the panel, "_" and the orientation word.
    static std::string GetAccountUILayoutName(const std::string& region, const std::string& panelName);
    static std::string GetDeviceSize();
    static std::string GetRegionName(const std::string& region);
    static std::string GetLayoutOrientationName(const std::string& panelName);
    // The bucket of a duration in seconds (the seconds part of the stopwatch's time).
    static std::string GetAccountLoginFlowDurationSegment(int duration);
    static void TryAppendPropertiesSpecificEvent(TB::Analytics::TBAnalyticsParameters& parameters, const std::string& eventName);
    static void ReportEvent(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters);

    // Once, as the app loads: an unfinished login or sign-up is reported as the app quits.
    static void RunOnStart();
    static void Quit();

    static void Reset();
};

}  // namespace TB::Account::Analytics
