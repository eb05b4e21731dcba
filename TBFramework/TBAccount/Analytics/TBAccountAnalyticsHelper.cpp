/*
 * Reports how users pass through the login and sign-up screens. A start sets
 * IsLoginSignUpStartFlow and starts the time tracking; success or quit clears the flag, stops the
 * tracking and adds the duration bucket, so a flow must be started before its end can be reported.
 * Start, end and page-view events also take extra parameters from CustomEventProperties, while
 * button, error and one-click events do not. ReportEvent then passes the finished list to both
 * services. Region, layout and device size are read afresh for the events that carry them.
 */
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsHelper.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticButtonNames.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsLayoutName.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountTimeTracker.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Native/TBBaseDeviceInformationHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"

namespace TB::Account::Analytics {
namespace {

using E = TBAccountAnalyticEvents;
using L = TBAccountAnalyticsLayoutName;
using TB::Analytics::TBAnalytics;
using TB::Analytics::TBAnalyticsParameters;

// Registers Reset by address, so the static members defined further down are not touched while
// this object is built.
const engine::StaticStateReset resetHook("TB::Account::Analytics::TBAccountAnalyticsHelper", &TBAccountAnalyticsHelper::Reset);

// The parameters shared by start, success and quit. The region is read once, so the region value
// and the layout's region prefix agree within one event. A blank start point is still sent here,
// unlike in LogAccountUIOpen.
TBAnalyticsParameters FunnelParameters(const std::string& panelName) {
    const std::string region = TBAccountAnalyticsHelper::GetRegion();
    return {{E::ParameterRegion, region},
            {E::ParameterDeviceSize, TBAccountAnalyticsHelper::GetDeviceSize()},
            {E::ParameterLayout, TBAccountAnalyticsHelper::GetAccountUILayoutName(region, panelName)},
            {E::ParameterFrom, Core::TBAccountHelper::LoginStartPointFrom}};
}

// A login or sign-up flow that ends (done or quit): its duration bucket, and the login type when it succeeded.
void EndLoginSignUpFlow(const char* eventName, const char* notStartedLine, const std::string& panelName,
                        const std::optional<std::string>& loginType) {
    // An end without a start is logged and dropped, as it would have no valid duration.
    if (!TBAccountAnalyticsHelper::IsLoginSignUpStartFlow) {
        Core::TBAccountLogger::Log(TBAccountAnalyticsHelper::ClassName, notStartedLine);
        return;
    }
    // Cleared before reporting, so one start yields at most one end: after a success, the quit
    // handler finds no flow and sends nothing.
    TBAccountAnalyticsHelper::IsLoginSignUpStartFlow = false;
    // Stays 0 if the tracker does not set it, which falls into the "0s - 1s" bucket.
    int duration = 0;
    UI::TBAccountTimeTracker::StopTimeTracking(TBAccountAnalyticsHelper::LoginSignUpStartTrackingKey, duration);
    auto parameters = FunnelParameters(panelName);
    parameters.emplace_back(E::ParameterPeriod, TBAccountAnalyticsHelper::GetAccountLoginFlowDurationSegment(duration));
    if (loginType) parameters.emplace_back(E::ParameterUserlogintype, *loginType);
    // Must come after the built-in parameters are complete, because custom keys give way to those
    // already in the list.
    TBAccountAnalyticsHelper::TryAppendPropertiesSpecificEvent(parameters, eventName);
    TBAccountAnalyticsHelper::ReportEvent(eventName, parameters);
}

}  // namespace

// Empty means that no custom parameters are set; TryAppendPropertiesSpecificEvent then returns at
// once.
std::optional<TBAccountAnalyticsHelper::EventProperties> TBAccountAnalyticsHelper::CustomEventProperties;
bool TBAccountAnalyticsHelper::IsLoginSignUpStartFlow = false;

// Forgets a running flow without reporting it; a later success or quit is then dropped until a new
// start.
void TBAccountAnalyticsHelper::Reset() {
    CustomEventProperties.reset();
    IsLoginSignUpStartFlow = false;
}

std::string TBAccountAnalyticsHelper::GetRegion() {
    auto* account = TBAccount::Instance();
    // The notice outranks the country code: with the notice shown, a device in CN still counts as
    // "EU". If the account or its data manager is absent, the country code decides.
    if (account && account->DataManager() && account->DataManager()->Data().showDataStorageNotice) return E::ValueEU;
    return Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode == Base::TBBaseCountryCode::CN ? E::ValueChina
                                                                                                              : E::ValueOversea;
}

std::string TBAccountAnalyticsHelper::GetRegionName(const std::string& region) {
    if (region == E::ValueOversea) return L::OS;
    if (region == E::ValueEU) return L::EU;
    // China and unknown regions have no word, which makes GetAccountUILayoutName leave out the
    // prefix and its separator.
    return std::string();
}

std::string TBAccountAnalyticsHelper::GetLayoutOrientationName(const std::string& panelName) {
    // For these two panels the micro page counts as its own layout, whichever way the device is
    // held; other panels ignore the flag.
    if ((panelName == L::OneClick || panelName == L::Mobile) && Core::TBAccountHelper::ShowOneClickLoginMicroPage) return L::Half;
    return Base::TBBaseOrientationController::Instance().IsLandscape() ? L::Landscape : L::Portrait;
}

std::string TBAccountAnalyticsHelper::GetAccountUILayoutName(const std::string& region, const std::string& panelName) {
    const std::string regionWord = GetRegionName(region);
    // The separator is tied to the region word, so "China" gives panel, separator, orientation,
    // without a leading separator.
    std::string layout = regionWord.empty() ? std::string() : regionWord + L::Separator;
    return layout + panelName + L::Separator + GetLayoutOrientationName(panelName);
}

std::string TBAccountAnalyticsHelper::GetDeviceSize() {
    return Base::TBBaseDeviceInformationHelper::IsTablet() ? E::ValueTabletPad : E::ValuePhone;
}

// The upper bound belongs to the bucket: 4 gives "3s - 4s", 7 gives "5s - 7s", 10 gives "7s - 10s"
// and 11 gives "10s+". Values of 1, 0 or below match no test and end at the last return.
std::string TBAccountAnalyticsHelper::GetAccountLoginFlowDurationSegment(int duration) {
    if (duration == 2) return "1s - 2s";
    if (duration == 3) return "2s - 3s";
    if (duration == 4) return "3s - 4s";
    if (duration == 5) return "4s - 5s";
    if (duration == 6 || duration == 7) return "5s - 7s";
    if (duration >= 8 && duration <= 10) return "7s - 10s";
    if (duration > 10) return "10s+";
    return "0s - 1s";
}

// Adds the custom parameters registered under this exact event name. The list is changed in place,
// so call it before ReportEvent.
void TBAccountAnalyticsHelper::TryAppendPropertiesSpecificEvent(TBAnalyticsParameters& parameters, const std::string& eventName) {
    if (!CustomEventProperties) return;
    const auto custom = CustomEventProperties->find(eventName);
    if (custom == CustomEventProperties->end()) return;
    for (const auto& [key, value] : custom->second) {
        bool present = false;
        // Scans the growing list, so a key repeated within the custom parameters is also caught:
        // the first one is kept and the second is logged and skipped.
        for (const auto& [existing, unused] : parameters) present = present || existing == key;
        if (present) {
            Core::TBAccountLogger::LogError(ClassName, "Can't add parameter: " + key + " since it already exists.");
            continue;
        }
        parameters.emplace_back(key, value);
    }
}

void TBAccountAnalyticsHelper::ReportEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    TBAnalytics::Instance().SensorsData().LogEvent(eventName, parameters);
    TBAnalytics::Instance().EngineAnalytics().LogEvent(eventName, parameters);
}

void TBAccountAnalyticsHelper::LogAccountUIOpen() {
    const std::string& from = Core::TBAccountHelper::LoginStartPointFrom;
    // Without a known start point the event would carry no source, so it is not sent at all.
    if (engine::Utf::IsBlank(from)) return;
    TBAnalytics::Instance().EngineAnalytics().LogEvent(E::EventLoginOpen, {{E::ParameterSource, from}});
}

void TBAccountAnalyticsHelper::LogLoginSignUpStart(const std::string& panelName) {
    // A second start while a flow is running is ignored and does not restart the clock; the
    // duration counts from the first start.
    if (IsLoginSignUpStartFlow) {
        Core::TBAccountLogger::Log(ClassName, "TBAccount_Login_SignUp_Startflow already is started");
        return;
    }
    IsLoginSignUpStartFlow = true;
    auto parameters = FunnelParameters(panelName);
    // Uses the same key that EndLoginSignUpFlow stops; the two must stay equal for the duration to
    // be measured.
    UI::TBAccountTimeTracker::StartTimeTracking(LoginSignUpStartTrackingKey);
    TryAppendPropertiesSpecificEvent(parameters, E::EventTBLoginSignUpStart);
    ReportEvent(E::EventTBLoginSignUpStart, parameters);
}

void TBAccountAnalyticsHelper::LogAccountLoginSignUpSuccess(const std::string& panelName, const std::string& loginType) {
    EndLoginSignUpFlow(E::EventTBLoginSignUpSuccess, "TBAccount_Login_SignUp_Successflow is NOT started", panelName, loginType);
}

void TBAccountAnalyticsHelper::LogLoginSignUpQuit(const std::string& panelName) {
    // No login type is passed, so the quit event lacks that key instead of carrying an empty
    // value.
    EndLoginSignUpFlow(E::EventTBLoginSignUpQuit, "TBAccount_Login_SignUp_Quitflow is NOT started", panelName, std::nullopt);
}

void TBAccountAnalyticsHelper::LogAccountFlowPageshow(const std::string& panelName) {
    TBAnalyticsParameters parameters = {{E::ParameterLayout, GetAccountUILayoutName(GetRegion(), panelName)}};
    TryAppendPropertiesSpecificEvent(parameters, E::EventTBFlowPageshow);
    ReportEvent(E::EventTBFlowPageshow, parameters);
}

// Blank panelName or accessPoint leaves out the layout or origin parameter; the button name and
// region are sent in either case.
void TBAccountAnalyticsHelper::LogAccountUIButtonClick(const std::string& buttonName, const std::string& panelName,
                                                       const std::string& accessPoint) {
    TBAnalyticsParameters parameters = {{TBAccountAnalyticButtonNames::ButtonName, buttonName}, {E::ParameterRegion, GetRegion()}};
    if (!engine::Utf::IsBlank(panelName)) parameters.emplace_back(E::ParameterLayout, GetAccountUILayoutName(GetRegion(), panelName));
    if (!engine::Utf::IsBlank(accessPoint)) parameters.emplace_back(E::ParameterFrom, accessPoint);
    ReportEvent(TBAccountAnalyticButtonNames::ButtonClickEvent, parameters);
}

void TBAccountAnalyticsHelper::LogAccountUIError(const std::string& error, const std::string& panelName,
                                                 std::optional<int> errorCode) {
    TBAnalyticsParameters parameters = {{TBAccountAnalyticButtonNames::Status, error},
                                        {E::ParameterLayout, GetAccountUILayoutName(GetRegion(), panelName)}};
    // Tests whether a code was given, not its value, so an error code of 0 is still sent.
    if (errorCode) parameters.emplace_back(TBAccountAnalyticButtonNames::WrongCode, *errorCode);
    ReportEvent(TBAccountAnalyticButtonNames::ButtonClickResultEvent, parameters);
}

// Code and message are sent for success and failure alike, so the Result value tells the two
// apart.
void TBAccountAnalyticsHelper::LogAccountGetOneClickInfoResult(bool hasOneClickLoginPhoneInfo, int errorCode,
                                                               const std::string& errorMessage, int times,
                                                               const std::string& accessPoint) {
    ReportEvent(E::EventTBOneclickInitializeResult, {{E::ParameterRegion, GetRegion()},
                                                      {E::ParameterDeviceSize, GetDeviceSize()},
                                                      {E::ParameterResult, hasOneClickLoginPhoneInfo},
                                                      {TBAccountAnalyticButtonNames::WrongCode, errorCode},
                                                      {E::ParameterStatus, errorMessage},
                                                      {E::ParameterTimes, times},
                                                      {E::ParameterFrom, accessPoint}});
}

void TBAccountAnalyticsHelper::LogAccountGetOneClickInfoTimeoutResult(const std::string& accessPoint) {
    // A timeout has no attempt count, so Times is -1, with the fixed code 50004 and its message
    // marking the case.
    LogAccountGetOneClickInfoResult(false, GetOneClickInfoTimeoutErrorCode, GetOneClickInfoTimeoutErrorMessage, -1, accessPoint);
}

void TBAccountAnalyticsHelper::LogAccountGetOneClickInfoUDCRequest(bool hasOneClickLoginPhoneInfo, int errorCode,
                                                                   const std::string& errorMessage,
                                                                   const std::string& accessPoint) {
    ReportEvent(E::EventTBOneclickInitializeRequest, {{E::ParameterRegion, GetRegion()},
                                                       {E::ParameterDeviceSize, GetDeviceSize()},
                                                       {E::ParameterResult, hasOneClickLoginPhoneInfo},
                                                       {TBAccountAnalyticButtonNames::WrongCode, errorCode},
                                                       {E::ParameterStatus, errorMessage},
                                                       {E::ParameterFrom, accessPoint}});
}

void TBAccountAnalyticsHelper::RunOnStart() {
    // Quit may run with no flow open, or more than once: the cleared flag turns the extra runs
    // into a log line.
    engine::Application::quitting().Add(engine::Delegate<void()>(&TBAccountAnalyticsHelper::Quit));
}

// The fixed panel name goes into the layout value, which sets this quit apart from one made on a
// login panel.
void TBAccountAnalyticsHelper::Quit() { LogLoginSignUpQuit(L::ApplicationQuit); }

}  // namespace TB::Account::Analytics
