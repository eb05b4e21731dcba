#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace TB::Analytics {

// Lives on a hidden object while the engine analytics opt-out waits: for the app's return to
// the foreground (where the privacy page opened outside the app), and for the vendor's answer
// whether the player is now opted out.
class EngineAnalyticsOptOutHelper : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "EngineAnalyticsOptOutHelper";

    // Called once, on the next return to the foreground.
    void AddAppReturnedToForegroundActionListener(std::function<void()> action) {
        _appReturnedToForegroundActionListener = std::move(action);
    }
    // Asks the vendor's service; `done` gets the opted-out flag (false when it could not be had).
    void FetchOptOutStatus(std::function<void(bool)> done);

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::function<void()> _appReturnedToForegroundActionListener;
};

}  // namespace TB::Analytics
