#include "app/cards/CardsAnalytics.h"

#include <string>

namespace TB::QL::Cards {

void CardsAnalytics::Log(std::string_view eventName, const QLAnalytics::Parameters& parameters) {
    QLAnalytics::LogEvent(eventName, parameters);
}

void CardsAnalytics::LogMyCenter(int learnedCount) {
    Log("MyCenter_Tap", {{Key_CharacterProgress, std::to_string(learnedCount)}});
}

void CardsAnalytics::LogWelfareCenter(int learnedCount) {
    Log("GiftCenter_Tap", {{Key_CharacterProgress, std::to_string(learnedCount)}});
}

void CardsAnalytics::LogWelfareCenterJump(int index, std::string_view address) {
    Log("GiftCenter_EnterEvent", {{"EventOrder", std::to_string(index)}, {"EventJumpTo", std::string(address)}});
}

void CardsAnalytics::LogCameraPromotionShow(bool firstTime) { Log("CamPrompt", {{"isFirstTime", firstTime ? "True" : "False"}}); }

void CardsAnalytics::LogCameraPromotionAllowed() { Log("CamAllowed"); }

}  // namespace TB::QL::Cards
