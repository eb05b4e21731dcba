#include "app/cards/CardsAnalytics.h"

#include <string>


namespace TB::QL::Cards {

QLAnalyticsEventHelper& CardsAnalytics::EventHelper() {
    static QLAnalyticsEventHelper helper;
    return helper;
}

void CardsAnalytics::Log(std::string_view eventName, const QLAnalytics::Parameters& parameters) {
    EventHelper().LogEvent(eventName, parameters.empty() ? nullptr : &parameters, QLAnalyticsType::Sensors, QLLogger::Type::Log);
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

void CardsAnalytics::LogCameraSwitchMode(int learnedCount, bool useBackCamera) {
    Log("CamSwitchSide", {{Key_CharacterProgress, std::to_string(learnedCount)}, {"ScanSide", useBackCamera ? "True" : "False"}});
}

void CardsAnalytics::LogLessonEnd(std::string_view accessPoint, bool firstTime, int characterId, int proficiencyBefore,
                                  int proficiencyNow) {
    const std::string name = QLAnalytics::GetCharacterName(characterId);
    Log("LessonEnd", {{"AccessPoint", std::string(accessPoint)},
                      {"CharacterID", std::to_string(characterId)},
                      {"CharacterName", name},
                      {"isFirstTime", firstTime ? "True" : "False"},
                      {"CharacterLevel", name + ":" + std::to_string(proficiencyNow) + ":" +
                                             std::to_string(proficiencyNow - proficiencyBefore)}});
}

void CardsAnalytics::LogLessonQuit(std::string_view accessPoint, bool firstTime, int characterId, std::string_view activityId) {
    Log("LessonQuit", {{"AccessPoint", std::string(accessPoint)},
                       {"CharacterID", std::to_string(characterId)},
                       {"CharacterName", QLAnalytics::GetCharacterName(characterId)},
                       {"isFirstTime", firstTime ? "True" : "False"},
                       {"ActivityID", std::string(activityId)}});
}

}  // namespace TB::QL::Cards
