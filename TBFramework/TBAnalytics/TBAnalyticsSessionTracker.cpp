/*
 * Logs the milestones of an app run, from start through intro and framework launch to each pause
 * and resume, and measures how long the app was in front. Initialize starts the clock and
 * subscribes to two events; each handler removes itself on its first call. A flag per subscription
 * records what is still attached, so Unsubscribe removes no more than that. Times are real seconds
 * since startup.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsSessionTracker.h"

#include <cmath>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBAnalytics/TBAnalyticsEventConsts.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"
#include "TBFramework/TBBase/Native/TBBaseDeviceInformationHelper.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBNativeUtilities/TBReachability.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace TB::Analytics {

using Consts = TBAnalyticsEventConsts;

std::string TBAnalyticsSessionTracker::DurationText(int seconds) {
    return std::to_string(seconds) + " second" + (seconds >= 2 ? "s" : "");
}

void TBAnalyticsSessionTracker::Initialize() {
    // Lets the first pause be measured from here, as no resume has come before it.
    _currentPlayTime = engine::Time::realtimeSinceStartupAsDouble();
    NativeUtilities::Reachability::TBReachability::Initialize();
    Base::TBBaseStarterProxyManager::Instance().OnIntroComplete.Add(
        engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnIntroComplete));
    _introSubscribed = true;
    // Without a base object the launch handler is not attached, and the events it logs are not
    // sent.
    if (auto* base = Base::TBBase::Current()) {
        base->OnUtilitiesAndModulesLaunched.Add(
            engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnUtilitiesAndModulesLaunched));
        _launchSubscribed = true;
    }
    TBAnalytics::Instance().SensorsData().LogEvent(Consts::TBAppStartEventName);
    // The tracker has to survive scene changes to go on receiving pause callbacks.
    engine::DontDestroyOnLoad(gameObject());
}

// Can be called repeatedly thanks to the flags. The base object may be gone by now; its flag is
// cleared all the same.
void TBAnalyticsSessionTracker::Unsubscribe() {
    if (_introSubscribed) {
        Base::TBBaseStarterProxyManager::Instance().OnIntroComplete.Remove(
            engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnIntroComplete));
        _introSubscribed = false;
    }
    if (_launchSubscribed) {
        if (auto* base = Base::TBBase::Current()) {
            base->OnUtilitiesAndModulesLaunched.Remove(
                engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnUtilitiesAndModulesLaunched));
        }
        _launchSubscribed = false;
    }
}

// The delegates point at this object, so none may stay attached once it is destroyed.
void TBAnalyticsSessionTracker::OnDestroy() { Unsubscribe(); }

void TBAnalyticsSessionTracker::HandleOnIntroComplete() {
    // Removed before logging, so a later raise of the event does not log the intro again.
    Base::TBBaseStarterProxyManager::Instance().OnIntroComplete.Remove(
        engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnIntroComplete));
    _introSubscribed = false;
    TBAnalytics::Instance().SensorsData().LogEvent(Consts::TBIntroVideoFinishedEventName);
}

void TBAnalyticsSessionTracker::HandleOnUtilitiesAndModulesLaunched() {
    if (auto* base = Base::TBBase::Current()) {
        base->OnUtilitiesAndModulesLaunched.Remove(
            engine::Delegate<void()>::FromMethod(this, &TBAnalyticsSessionTracker::HandleOnUtilitiesAndModulesLaunched));
    }
    _launchSubscribed = false;
    auto& analytics = TBAnalytics::Instance();
    analytics.SensorsData().LogEvent(Consts::TBFrameworkLaunchedEventName);
    using NativeUtilities::Reachability::TBCellularDataState;
    // Any state other than unrestricted is reported as false.
    const bool unrestricted = NativeUtilities::Reachability::TBReachability::GetCellularDataState() ==
                              static_cast<int>(TBCellularDataState::Unrestricted);
    const TBAnalyticsParameters status = {
        {Consts::TBMobileDataIsUnRestrictedParameterName, unrestricted},
        {Consts::TBMobileDataDeviceInformationParameterName,
         Base::TBBaseDeviceInformationHelper::IsTablet() ? Consts::TBMobileDataDevice_Tablet : Consts::TBMobileDataDevice_Phone},
    };
    analytics.SensorsData().LogEvent(Consts::TBMobileDataRestrictionStatusEventName, status);
    // The restriction status goes to both services; the tracker's other events go to SensorsData
    // alone.
    analytics.EngineAnalytics().LogEvent(Consts::TBMobileDataRestrictionStatusEventName, status);
}

void TBAnalyticsSessionTracker::OnApplicationPause(bool paused) {
    auto& sensors = TBAnalytics::Instance().SensorsData();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (!paused) {
        // Overwrites the start of the play time, so a stretch too short to be recorded is not
        // added to the next one.
        _currentPlayTime = now;
        _lastSessionTime = now;
        sensors.LogEvent(Consts::TBSessionResumedEventName);
        return;
    }
    sensors.LogEvent(Consts::TBSessionPausedEventName);
    // Until a resume has set _lastSessionTime above zero, a stretch of any length counts.
    // Afterwards both times hold the moment of the last resume, so the difference is the length of
    // the current stretch and must reach the minimum. The paused event above is sent in either
    // case.
    if (_lastSessionTime <= 0 || now - _lastSessionTime >= MinTimeDifferenceFromLastSessionTime) {
        // Rounded up to whole seconds: started at 2.0 and paused at 4.5 gives 3.
        const int duration = static_cast<int>(std::ceil(now - _currentPlayTime));
        TBAnalyticsLogger::Log(ClassName, "Session Ended. Uninterrupted play time: " + DurationText(duration));
        sensors.LogEvent(Consts::SessionEndEventName, {{Consts::SessionEndParameterName, duration}});
    } else {
        TBAnalyticsLogger::Log(ClassName, "Won't record session since time between the last session is too short (" +
                                              DurationText(static_cast<int>(std::ceil(now - _lastSessionTime))) + ")");
    }
}

}  // namespace TB::Analytics
