#pragma once

#include <string>

namespace TB::Account::UDC::EditorSimulator {

// The simulated SIM card of the phone-login SDK's simulator (sdk::phonelogin::SimulatedPhoneLogin),
// for developers and tests: whether a valid card is present decides the masked-number answer.
class TBUDCEditorSimulatorHelper {
public:
    static constexpr const char* SimCardStatusKey = "SimCardStatus";

    static void ToggleValidSimCardStatus(bool isValid);
    static bool HasValidSimCard();
    // The simulator's masked-number answer; empty when another SDK backend is installed.
    static std::string GetMaskPhoneInfoJson();
};

}  // namespace TB::Account::UDC::EditorSimulator
