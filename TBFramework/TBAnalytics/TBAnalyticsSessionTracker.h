#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::Analytics {

// Logs the session events to SensorsData: app start, intro finished, framework launched (with
// the mobile-data status, also to engine analytics), every pause and resume, and the session's
// end with its uninterrupted play time in whole seconds. A pause less than
// MinTimeDifferenceFromLastSessionTime after the last resume ends no session. Real time
// throughout, so a paused game clock changes nothing. Lives on a hidden object kept across
// scene loads.
class TBAnalyticsSessionTracker : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBAnalyticsSessionTracker";
    static constexpr float MinTimeDifferenceFromLastSessionTime = 30.0f;

    void Initialize();

    // "{n} second" below 2, "{n} seconds" from 2 on.
    static std::string DurationText(int seconds);

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void HandleOnIntroComplete();
    void HandleOnUtilitiesAndModulesLaunched();
    void Unsubscribe();

    double _currentPlayTime = 0;
    double _lastSessionTime = 0;
    bool _introSubscribed = false;
    bool _launchSubscribed = false;
};

}  // namespace TB::Analytics
