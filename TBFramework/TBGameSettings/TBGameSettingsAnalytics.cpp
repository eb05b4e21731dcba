#include "TBFramework/TBGameSettings/TBGameSettingsAnalytics.h"

#include <string>

#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::GameSettings {
namespace {

void SendToggle(const std::string& name, bool enable) {
    const std::string state = enable ? "On" : "Off";
    auto& analytics = Analytics::TBAnalytics::Instance();
    const Analytics::FlurryManager::TextParameters text{{"State", state}};
    analytics.Flurry().LogEvent(name, &text);
    const Analytics::TBAnalyticsParameters parameters{{"State", Analytics::TBAnalyticsValue(state)}};
    analytics.EngineAnalytics().LogEvent(name, parameters);
    analytics.SensorsData().LogEvent(name, parameters);
}

}  // namespace

void TBGameSettingsAnalytics::SendGameSettingsSFXToggleEvent(bool enable) { SendToggle("GameSettings_SFX_Toggle", enable); }
void TBGameSettingsAnalytics::SendGameSettingsBGMToggleEvent(bool enable) { SendToggle("GameSettings_BGM_Toggle", enable); }

}  // namespace TB::GameSettings
