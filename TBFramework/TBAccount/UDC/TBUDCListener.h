#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Account::UDC {

// Hears the phone-login SDK's answers: the SDK calls, on the object named "TBUDCListener", the
// method the listener configuration names for each answer, with one JSON text; the listener
// reads it and raises its event. Login payloads carry a one-time login code and are not logged.
// Main thread only.
class TBUDCListener : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBUDCListener";

    engine::Event<bool, int, std::string> OnGetValidationCodeFailed;
    engine::Event<> OnGetValidationCodeSucceed;
    engine::Event<bool, int, std::string> OnValidationCodeLoginFailed;
    engine::Event<std::string, int, std::string> OnValidationCodeLoginSucceed;
    engine::Event<bool, int, std::string> OnGetMaskPhoneInfoFailed;
    engine::Event<std::string> OnGetMaskPhoneInfoSucceed;
    engine::Event<bool, int, std::string> OnComAuthLogInFailed;
    engine::Event<std::string, int, std::string> OnComAuthLogInSucceed;
    engine::Event<> OnOneClickLoginInitialized;

    TBUDCListener();
};

}  // namespace TB::Account::UDC
