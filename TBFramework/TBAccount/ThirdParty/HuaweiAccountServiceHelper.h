#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace TB::Account::ThirdParty {

// The Huawei sign-in's time-out: a countdown in scaled game time on its own scene object
// ("HuaweiAccountServiceHelper", kept across scene loads). At most one runs; a new one replaces
// it. Main thread only.
class HuaweiAccountServiceHelper : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "HuaweiAccountServiceHelper";

    engine::Event<> OnLoginTimeOut;

    // Keeps the helper's object across scene loads.
    void Initialize();
    void StartLoginTimeout(float seconds);
    void StopLoginTimeout();
    bool IsCountingDown() const { return _countdown.IsRunning(); }

private:
    engine::Routine CountDown(float seconds);

    engine::Coroutine _countdown;
};

}  // namespace TB::Account::ThirdParty
