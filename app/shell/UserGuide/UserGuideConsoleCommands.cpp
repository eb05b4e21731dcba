/*
 * Registers console commands that open three guide popups and log what they answer. The commands
 * share ShowAndLog, which differs only in the popup type and the name it prints.
 */
#include "app/shell/UserGuide/UserGuideConsoleCommands.h"

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/core/QLLogger.h"
#include "app/shell/UserGuide/BindWeChatReminderPopup.h"
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"
#include "app/shell/UserGuide/LoginReminderPopup.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Core::UserGuide {
namespace {

using Base::TBConsole;
using Args = std::vector<std::string>;

constexpr const char* LogTag = "UserGuide";

bool registered = false;
// Clears the flag when static state is reset, so the next Register adds the commands again instead
// of returning early.
const engine::StaticStateReset reset("TB::QL::Core::UserGuide::UserGuideConsoleCommands", [] { registered = false; });


// At the popup stack's own depth: the account screens a reminder opens come up over it.
template <class Popup>
void ShowAndLog(const char* name) {
    // The callback keeps the bare name pointer until the popup answers, so callers must pass text
    // that lives that long, such as a string literal. The empty any means that the popup gets no
    // parameter.
    Common::Popup::QLPopupManager::ShowPopup<Popup>(std::any(), std::function<void(bool)>([name](bool answer) {
        QLLogger::Log(LogTag, std::string(name) + " answered " + (answer ? "true" : "false"));
    }));
}

}  // namespace

void UserGuideConsoleCommands::Register() {
    if (registered) return;
    // Set before the commands are added; from here on a repeated call returns at the check above.
    registered = true;
    TBConsole::RegisterCommand("UserGuide.ShowLoginReminderPopup", "Opens the login reminder.",
                               [](const Args&) { ShowAndLog<LoginReminderPopup>("LoginReminderPopup"); });
    TBConsole::RegisterCommand("UserGuide.ShowBindWeChatReminderPopup", "Opens the WeChat binding reminder.",
                               [](const Args&) { ShowAndLog<BindWeChatReminderPopup>("BindWeChatReminderPopup"); });
    TBConsole::RegisterCommand("UserGuide.ShowFollowOfficialWeChatAccountPopup",
                               "Opens the window with the official account's QR code.", [](const Args&) {
                                   ShowAndLog<FollowOfficialWeChatAccountPopup>("FollowOfficialWeChatAccountPopup");
                               });
}

}  // namespace TB::QL::Core::UserGuide
