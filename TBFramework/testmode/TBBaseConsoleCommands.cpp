#include "TBFramework/testmode/TBBaseConsoleCommands.h"

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

namespace {

bool& InitializedFlag() {
    static bool initialized = false;
    static const engine::StaticStateReset reset("TB::Base::TBBaseConsoleCommands", [] { initialized = false; });
    return initialized;
}

}  // namespace

void TBBaseConsoleCommands::Initialize() {
    bool& initialized = InitializedFlag();
    if (initialized) return;
    initialized = true;

    // The framework core's set; the other modules add their own commands as they are built.
    TBConsole::RegisterCommand("TBBase.ToggleTestMode", "Switches test mode on or off.",
                               [](const std::vector<std::string>&) {
                                   auto* testMode = TBBaseTestMode::Instance();
                                   testMode->SetEnabled(!testMode->IsEnabled());
                               });
}

bool TBBaseConsoleCommands::IsInitialized() { return InitializedFlag(); }

}  // namespace TB::Base
