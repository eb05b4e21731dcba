#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSettings.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/testmode/TBBaseTestMode.h"

namespace TB::Analytics {

namespace {
void LogLine(const std::string& message) { TBAnalyticsLogger::Log(MixpanelAnalyticsManager::MessengerName, message); }
}  // namespace

void MixpanelAnalyticsManager::Initialize(const Base::AnalyticsInformationData& record) {
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::MixpanelOptOutKey) || _isInitialized) return;
    _appToken = record.mixpanelToken;
    if (_appToken.empty()) {
        LogLine("Mixpanel's TOKEN is empty.");
        return;
    }
    _debugToken = TBAnalyticsSettings::Load().mixpanelDebugToken;
    _isInitialized = true;
    auto* testMode = Base::TBBaseTestMode::Instance();
    RegisterSuperProperty("HasTestMode", testMode->IsPermitted());
    FollowTestMode(testMode->IsEnabled());
    std::weak_ptr<bool> alive = _alive;
    testMode->OnTestModeToggled.Add([this, alive](bool enabled) {
        if (!alive.expired() && _isInitialized) FollowTestMode(enabled);
    });
}

void MixpanelAnalyticsManager::FollowTestMode(bool enabled) {
    LogLine(std::string("Toggling Mixpanel debugging to: ") + (enabled ? "True" : "False"));
    _flushInterval = enabled ? 30 : 60;
    LogLine("Mixpanel Flush Interval set to: " + std::to_string(_flushInterval));
}

void MixpanelAnalyticsManager::Track(const std::string& eventName, const TBAnalyticsParameters* parameters) {
    TBAnalyticsParameters properties = _superProperties;
    if (parameters) {
        for (const auto& entry : *parameters) {
            bool replaced = false;
            for (auto& held : properties) {
                if (held.first == entry.first) {
                    held.second = entry.second;
                    replaced = true;
                }
            }
            if (!replaced) properties.push_back(entry);
        }
    }
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, TBAnalyticsRuntimeUtils::DictionaryToJSONString(properties));
}

void MixpanelAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Logging Event: " + eventName);
    Track(eventName, nullptr);
}

void MixpanelAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    LogLine("Logging Event: " + eventName + " with parameters: " +
            TBAnalyticsRuntimeUtils::DictionaryToJSONString(TBAnalyticsRuntimeUtils::MaskedForLog(parameters)));
    Track(eventName, &parameters);
}

void MixpanelAnalyticsManager::StartTimedEvent(const std::string& eventName) {
    if (_isInitialized) LogLine("Starting Timed Event: " + eventName);
}

void MixpanelAnalyticsManager::StopTimedEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Stopping Time Tracking Event: " + eventName);
    Track(eventName, nullptr);
}

void MixpanelAnalyticsManager::RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value) {
    if (!_isInitialized) return;
    LogLine("Registering Super Property: " + name + " : " +
            (TBAnalyticsRuntimeUtils::IsPersonalKey(name) ? std::string("***") : TBAnalyticsRuntimeUtils::TextOf(value)));
    for (auto& [key, held] : _superProperties) {
        if (key == name) {
            held = value;
            return;
        }
    }
    _superProperties.emplace_back(name, value);
}

void MixpanelAnalyticsManager::UnregisterSuperProperty(const std::string& name) {
    if (!_isInitialized) return;
    LogLine("Unregistering Super Property: " + name);
    std::erase_if(_superProperties, [&name](const auto& entry) { return entry.first == name; });
}

void MixpanelAnalyticsManager::OptOut(OptOutRequestData& request) {
    request.mixpanel.distinctId = {};
    request.mixpanel.projectToken = _appToken;
    OnReadyToOptOut.Invoke(this);
}

void MixpanelAnalyticsManager::CompleteOptingOut(bool success) {
    if (!success) {
        LogLine("Opt out failed");
        return;
    }
    LogLine("Opt out success");
    _isInitialized = false;
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::MixpanelOptOutKey);
}

}  // namespace TB::Analytics
