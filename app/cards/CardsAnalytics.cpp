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

void CardsAnalytics::LogLessonEnd(std::string_view accessPoint, bool firstTime, int characterId, int proficiencyBefore,
                                  int proficiencyNow) {
    Log("LessonEnd", {{"AccessPoint", std::string(accessPoint)},
                      {"isFirstTime", firstTime ? "True" : "False"},
                      {"CharacterID", std::to_string(characterId)},
                      {"ProficiencyBefore", std::to_string(proficiencyBefore)},
                      {"ProficiencyNow", std::to_string(proficiencyNow)}});
}

void CardsAnalytics::LogLessonQuit(std::string_view accessPoint, bool firstTime, int characterId, std::string_view activityId) {
    Log("LessonQuit", {{"AccessPoint", std::string(accessPoint)},
                       {"isFirstTime", firstTime ? "True" : "False"},
                       {"CharacterID", std::to_string(characterId)},
                       {"ActivityID", std::string(activityId)}});
}

}  // namespace TB::QL::Cards
