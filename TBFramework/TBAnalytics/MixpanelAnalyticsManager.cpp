#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"

namespace TB::Analytics {

void MixpanelAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters&) {
    if (_isInitialized) _loggedEvents.push_back(eventName);
}

void MixpanelAnalyticsManager::RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value) {
    if (!_isInitialized) return;
    for (auto& [key, held] : _superProperties) {
        if (key == name) {
            held = value;
            return;
        }
    }
    _superProperties.emplace_back(name, value);
}

}  // namespace TB::Analytics
