#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace TB::Account::Utilities::CountDown {

// Retry count-downs by access point, kept while the screens that show them close and open again:
// a hidden object (made on the first request, gone in the frame the last one expires) takes each
// frame's scaled time off every entry. Nothing survives the process. Main thread only.
class TBAccountCountDown : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBAccountCountDown";

    struct CountDownEntity {
        std::string AccessPoint;
        float Time = 0.0f;
        bool IsAlive() const { return Time >= 0.0f; }
        void TimeGoesBy(float seconds) { Time -= seconds; }
    };

    // The seconds left for the access point, rounded half to even; a new entry of `defaultTime`
    // when it has none.
    static int GetCountDownByAccessPoint(const std::string& accessPoint, int defaultTime);
    // Whether the hidden object exists now.
    static bool IsRunning();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void Initialize();
};

}  // namespace TB::Account::Utilities::CountDown
