/*
 * Adds two developer-console commands, one logging the launch data and one opening the game-reward
 * popup. Their handlers ignore the arguments and go through TBWeChat's static functions when they
 * run, so registering needs no module to exist.
 */
#include "TBFramework/TBWeChat/TBWeChatConsoleCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "TBFramework/testmode/TBConsole.h"

namespace TB::WeChat {

void TBWeChatConsoleCommands::Register() {
    using Args = std::vector<std::string>;
    // Once per console: a second run of the load hooks finds them there.
    const auto names = Base::TBConsole::CommandNames();
    // One name stands for both, because the two commands are registered together; a command added
    // below falls under the same test.
    if (std::find(names.begin(), names.end(), LogWechatLaunchAppDataCommand) != names.end()) return;
    Base::TBConsole::RegisterCommand(LogWechatLaunchAppDataCommand, "Logs the launch data WeChat handed over to the app.",
                                     [](const Args&) { LogWechatLaunchAppData(); });
    Base::TBConsole::RegisterCommand(AnimateInGameRewardsUnlockedPopupCommand,
                                     "Shows the WeChat game-reward popup with the backend's texts.", [](const Args&) {
                                         // Null until a module has initialised; the command then
                                         // leaves an error line and shows nothing.
                                         if (auto* module = TBWeChat::Instance()) {
                                             module->AnimateInGameRewardsUnlockedPopup();
                                         } else {
                                             TBWeChatLogger::LogError(TBWeChat::ClassName, "The WeChat module is not initialized.");
                                         }
                                     });
}

void TBWeChatConsoleCommands::LogWechatLaunchAppData() {
    const std::string data = TBWeChat::GetCacheWeChatLaunchAppData();
    // Empty text is how the module reports that it holds no usable launch data.
    TBWeChatLogger::Log(TBWeChat::ClassName, data.empty() ? std::string("Launch App Data is Null!") : "Launch App Data:" + data);
}

}  // namespace TB::WeChat
