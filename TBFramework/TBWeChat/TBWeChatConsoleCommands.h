#pragma once

namespace TB::WeChat {

// The WeChat module's developer-console commands, registered when the program loads.
class TBWeChatConsoleCommands {
public:
    static constexpr const char* LogWechatLaunchAppDataCommand = "LogWechatLaunchAppData";
    static constexpr const char* AnimateInGameRewardsUnlockedPopupCommand = "TBWeChat.AnimateInGameRewardsUnlockedPopup";

    // Once per console; later calls do nothing.
    static void Register();
    // Logs the launch data WeChat handed over, or that there is none.
    static void LogWechatLaunchAppData();
};

}  // namespace TB::WeChat
