/*
 * Reports what the user did on the settings screen by logging the same event name to three
 * managers in turn: Flurry, the engine's analytics and SensorsData. Switches and multiple choices
 * go through Send, which attaches one "State" parameter, while a button tap is logged by name
 * alone. Nothing is stored here, so the calls can come in any order.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsAnalytics.h"

#include <string>

#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::GameSettings {
namespace {

void Send(const std::string& name, const std::string& state) {
    auto& analytics = Analytics::TBAnalytics::Instance();
    // Flurry takes its own parameter type, by pointer, so the same state is packed twice.
    const Analytics::FlurryManager::TextParameters text{{"State", state}};
    analytics.Flurry().LogEvent(name, &text);
    const Analytics::TBAnalyticsParameters parameters{{"State", Analytics::TBAnalyticsValue(state)}};
    analytics.EngineAnalytics().LogEvent(name, parameters);
    analytics.SensorsData().LogEvent(name, parameters);
}

void SendToggle(const std::string& name, bool enable) { Send(name, enable ? "On" : "Off"); }

}  // namespace

void TBGameSettingsAnalytics::SendGameSettingsSFXToggleEvent(bool enable) { SendToggle("GameSettings_SFX_Toggle", enable); }
void TBGameSettingsAnalytics::SendGameSettingsBGMToggleEvent(bool enable) { SendToggle("GameSettings_BGM_Toggle", enable); }

void TBGameSettingsAnalytics::SendCustomNormalButtonTapEvent(const std::string& id) {
    // An id of "Help" gives "GameSettings_Help_Tap". The id goes in unaltered, so renaming an
    // entry's id also renames its event.
    const std::string name = "GameSettings_" + id + "_Tap";
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.Flurry().LogEvent(name);
    analytics.EngineAnalytics().LogEvent(name);
    analytics.SensorsData().LogEvent(name);
}

void TBGameSettingsAnalytics::SendCustomToggleButtonToggleEvent(const std::string& id, bool enable) {
    SendToggle("GameSettings_" + id + "_Toggle", enable);
}

void TBGameSettingsAnalytics::SendCustomMultiOptionToggleButtonToggleEvent(const std::string& id, const std::string& buttonName) {
    Send("GameSettings_" + id + "_Toggle", buttonName);
}

}  // namespace TB::GameSettings
