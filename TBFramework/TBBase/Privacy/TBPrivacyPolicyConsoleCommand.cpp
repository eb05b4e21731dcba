/*
 * Adds a console command that forgets the stored privacy answer and then closes the app through a
 * popup. Register guards itself with a flag, and the command's work is in
 * ClearPrivacyPolicyPopupData, which can also be called directly.
 */
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyConsoleCommand.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

// Cleared by the reset below, after which Register adds the command again.
bool registered = false;
const engine::StaticStateReset reset("TB::Base::TBPrivacyPolicyConsoleCommand", [] { registered = false; });

}  // namespace

void TBPrivacyPolicyConsoleCommand::Register() {
    if (registered) return;
    registered = true;
    TBConsole::RegisterCommand(CommandName, "Forgets the privacy agreement, so the popup shows at the next start.",
                               [](const std::vector<std::string>&) { ClearPrivacyPolicyPopupData(); });
}

// The preferences are removed and saved before the popup appears, so they are gone even if the app
// ends before the button is pressed. Outside play mode the work stops there, as there is no
// running app to close.
void TBPrivacyPolicyConsoleCommand::ClearPrivacyPolicyPopupData() {
    TBPrivacyPolicyDataHelper::RemovePrivacyPolicyPopupData();
    if (!engine::Application::isPlaying()) return;
    GenericPopup::TBGenericPopupConfiguration popup("The app will close to reset Privacy Policy Popup.", "OK",
                                                    GenericPopup::HeaderIcons::Tobrik_Jolly, "", true, false);
    GenericPopup::TBGenericPopupManager::ShowPopup(popup, [] { engine::Application::Quit(); });
}

}  // namespace TB::Base
