#pragma once

namespace TB::GameSettings {

// The settings screen's events, to the Flurry, engine-analytics and SensorsData managers.
class TBGameSettingsAnalytics {
public:
    static void SendGameSettingsSFXToggleEvent(bool enable);
    static void SendGameSettingsBGMToggleEvent(bool enable);
};

}  // namespace TB::GameSettings
