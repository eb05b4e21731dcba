#pragma once

#include <string>

namespace TB::GameSettings {

// The settings screen's events, to the Flurry, engine-analytics and SensorsData managers.
class TBGameSettingsAnalytics {
public:
    static void SendGameSettingsSFXToggleEvent(bool enable);
    static void SendGameSettingsBGMToggleEvent(bool enable);
    // Host code's entries: "GameSettings_" + id + "_Tap" or "_Toggle".
    static void SendCustomNormalButtonTapEvent(const std::string& id);
    static void SendCustomToggleButtonToggleEvent(const std::string& id, bool enable);
    static void SendCustomMultiOptionToggleButtonToggleEvent(const std::string& id, const std::string& buttonName);
};

}  // namespace TB::GameSettings
