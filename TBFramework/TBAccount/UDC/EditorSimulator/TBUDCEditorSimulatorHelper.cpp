/*
 * Static shortcuts to the simulator's SIM card state, which SimulatedPhoneLogin keeps; nothing is
 * stored here.
 */
#include "TBFramework/TBAccount/UDC/EditorSimulator/TBUDCEditorSimulatorHelper.h"

#include <string_view>

#include "sdk/phonelogin/SimulatedPhoneLogin.h"

namespace TB::Account::UDC::EditorSimulator {

using sdk::phonelogin::SimulatedPhoneLogin;
// The header repeats the key as its own literal; this stops the build if the two texts ever
// differ.
static_assert(std::string_view(TBUDCEditorSimulatorHelper::SimCardStatusKey) == SimulatedPhoneLogin::SimCardStatusKey);

void TBUDCEditorSimulatorHelper::ToggleValidSimCardStatus(bool isValid) { SimulatedPhoneLogin::ToggleValidSimCardStatus(isValid); }

bool TBUDCEditorSimulatorHelper::HasValidSimCard() { return SimulatedPhoneLogin::HasValidSimCard(); }

std::string TBUDCEditorSimulatorHelper::GetMaskPhoneInfoJson() {
    // Null when the installed backend is not the simulator, which gives the empty answer.
    const auto simulator = SimulatedPhoneLogin::Current();
    return simulator ? simulator->GetMaskPhoneInfoJson() : std::string();
}

}  // namespace TB::Account::UDC::EditorSimulator
