/*
 * Builds the named events of the cards edition and sends them. An event method turns its
 * arguments, if it has any, into a list of text keys and values and hands it to Log, which passes
 * it on to one shared helper. The lesson start and the practice events begin with the same three
 * entries and append their own, so the order of the calls is the order of the entries. Nothing but
 * the helper is kept between calls; LogGameEnd also reads the current character records, so those
 * must be up to date when it is called.
 */
#include "app/cards/CardsAnalytics.h"

#include <cstdio>
#include <string>

#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL::Cards {

// The helper is built on the first call and then lives until the program ends, so the returned
// reference can be kept.
QLAnalyticsEventHelper& CardsAnalytics::EventHelper() {
    static QLAnalyticsEventHelper helper;
    return helper;
}

void CardsAnalytics::Log(std::string_view eventName, const QLAnalytics::Parameters& parameters) {
    // An event without parameters is sent with a null pointer instead of an empty list. Otherwise
    // the pointer leads to the caller's list, often a temporary that is gone once Log returns, so
    // it holds for the duration of this call only.
    EventHelper().LogEvent(eventName, parameters.empty() ? nullptr : &parameters, QLAnalyticsType::Sensors, QLLogger::Type::Log);
}

void CardsAnalytics::LogMyCenter(int learnedCount) {
    Log("MyCenter_Tap", {{Key_CharacterProgress, std::to_string(learnedCount)}});
}

void CardsAnalytics::LogWelfareCenter(int learnedCount) {
    Log("GiftCenter_Tap", {{Key_CharacterProgress, std::to_string(learnedCount)}});
}

void CardsAnalytics::LogWelfareCenterJump(int index, std::string_view address) {
    // The address is copied into a string because the parameter list owns its texts, while the
    // view only borrows the caller's.
    Log("GiftCenter_EnterEvent", {{"EventOrder", std::to_string(index)}, {"EventJumpTo", std::string(address)}});
}

void CardsAnalytics::LogCameraPromotionShow(bool firstTime) { Log("CamPrompt", {{"isFirstTime", firstTime ? "True" : "False"}}); }

void CardsAnalytics::LogCameraPromotionAllowed() { Log("CamAllowed"); }

void CardsAnalytics::LogCameraSwitchMode(int learnedCount, bool useBackCamera) {
    Log("CamSwitchSide", {{Key_CharacterProgress, std::to_string(learnedCount)}, {"ScanSide", useBackCamera ? "True" : "False"}});
}

// The change is the proficiency now minus the one before, so it can be negative: from 400 to 450
// the level text ends in ":450:50", from 400 to 380 in ":380:-20".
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

namespace {

// The one text form for a bool in the events. It is visible only from here down, so the methods
// above spell out the same choice themselves.
std::string Flag(bool on) { return on ? "True" : "False"; }

// Rounds to two decimals, 1.256 to "1.26". snprintf stops at the end of the buffer, so a huge
// value is cut short and does not overrun it. The decimal sign follows the C locale of the
// process.
std::string TwoDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// "AccessPoint", "CharacterID", "CharacterName", then what the caller adds.
QLAnalytics::Parameters CharacterEntries(std::string_view accessPoint, int characterId) {
    return {{CardsAnalytics::Key_AccessPoint, std::string(accessPoint)},
            {"CharacterID", std::to_string(characterId)},
            {"CharacterName", QLAnalytics::GetCharacterName(characterId)}};
}

// Name and proficiency joined by ":". LogPracticeEnd adds the change as a third part; the start
// and quit events send just these two.
std::string Level(int characterId, int proficiency) { return QLAnalytics::GetCharacterName(characterId) + ":" + std::to_string(proficiency); }

}  // namespace

// The separator goes before each value but the first, so an empty list gives "[]" and no comma is
// left at the end.
std::string CardsAnalytics::CreateIntArrayString(const std::vector<int>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

void CardsAnalytics::AddScanResultParams(QLAnalytics::Parameters& parameters, const std::optional<ScanResultParams>& scans) {
    // Without statistics the keys are left out altogether, not sent as zeros, so an event from an
    // unscanned card can be told from one with a scan count of 0.
    if (!scans) return;
    parameters.emplace_back("ScanCount", std::to_string(scans->ScanCount));
    parameters.emplace_back("ScanSide", Flag(scans->ScanSide));
    parameters.emplace_back("ScanTimeLow", TwoDecimals(scans->ScanTimeLow));
    parameters.emplace_back("ScanTimeLowChar", scans->ScanTimeLowChar);
    parameters.emplace_back("ScanTimeLowSide", Flag(scans->ScanTimeLowSide));
    parameters.emplace_back("ScanTimeHigh", TwoDecimals(scans->ScanTimeHigh));
    parameters.emplace_back("ScanTimeHideChar", scans->ScanTimeHideChar);
    parameters.emplace_back("ScanTimeHighSide", Flag(scans->ScanTimeHighSide));
    parameters.emplace_back("ScanTimeAvg", TwoDecimals(scans->ScanTimeAvg));
}

void CardsAnalytics::LogSplashScreen() { Log("SplashScreen"); }

void CardsAnalytics::LogHub(int learnedCount) { Log("Hub", {{Key_CharacterProgress, std::to_string(learnedCount)}}); }

void CardsAnalytics::LogHubScan(int learnedCount) { Log("Hub_Scan", {{Key_CharacterProgress, std::to_string(learnedCount)}}); }

void CardsAnalytics::LogHubGame(int learnedCount) { Log("Hub_Game", {{Key_CharacterProgress, std::to_string(learnedCount)}}); }

void CardsAnalytics::LogHubProgress(int learnedCount, const std::vector<int>& chapters) {
    Log("Hub_Progress", {{Key_CharacterProgress, std::to_string(learnedCount)}, {Key_GroupProgress, CreateIntArrayString(chapters)}});
}

void CardsAnalytics::LogHubCharacterLibrary(std::string_view accessPoint, int learnedCount, const std::vector<int>& chapters) {
    Log("Hub_Dict", {{Key_AccessPoint, std::string(accessPoint)},
                     {Key_CharacterProgress, std::to_string(learnedCount)},
                     {Key_GroupProgress, CreateIntArrayString(chapters)}});
}

// Sends five entries for a card that was not scanned and fourteen for a scanned one, the nine scan
// entries coming last.
void CardsAnalytics::LogLessonStart(std::string_view accessPoint, bool firstTime, int proficiency, int characterId,
                                    const std::optional<ScanResultParams>& scans) {
    auto parameters = CharacterEntries(accessPoint, characterId);
    parameters.emplace_back("isFirstTime", Flag(firstTime));
    parameters.emplace_back("CharacterLevel", Level(characterId, proficiency));
    AddScanResultParams(parameters, scans);
    Log("LessonStart", parameters);
}

// Unlike the lesson start this carries no "isFirstTime", so it has four entries, or thirteen with
// scan statistics.
void CardsAnalytics::LogPracticeStart(std::string_view accessPoint, int proficiency, int characterId,
                                      const std::optional<ScanResultParams>& scans) {
    auto parameters = CharacterEntries(accessPoint, characterId);
    parameters.emplace_back("CharacterLevel", Level(characterId, proficiency));
    AddScanResultParams(parameters, scans);
    Log("PracticeStart", parameters);
}

void CardsAnalytics::LogPracticeQuit(std::string_view accessPoint, int proficiency, int characterId) {
    auto parameters = CharacterEntries(accessPoint, characterId);
    parameters.emplace_back("CharacterLevel", Level(characterId, proficiency));
    Log("PracticeQuit", parameters);
}

void CardsAnalytics::LogPracticeEnd(std::string_view accessPoint, int characterId, int proficiencyBefore, int proficiencyNow) {
    auto parameters = CharacterEntries(accessPoint, characterId);
    // The change is appended to the two-part level text, which gives the same name:now:change form
    // as the end of a lesson.
    parameters.emplace_back("CharacterLevel", Level(characterId, proficiencyNow) + ":" + std::to_string(proficiencyNow - proficiencyBefore));
    Log("PracticeEnd", parameters);
}

void CardsAnalytics::LogGameStart(std::string_view gameName, int learnedCount) {
    Log("GameStart", {{"GameName", std::string(gameName)}, {Key_CharacterProgress, std::to_string(learnedCount)}});
}

void CardsAnalytics::LogGameQuit(std::string_view gameName, int learnedCount) {
    Log("GameQuit", {{"GameName", std::string(gameName)}, {Key_CharacterProgress, std::to_string(learnedCount)}});
}

// Each change comes from the caller, but the proficiency is looked up here, so the game's results
// must be in the records before this call. An empty `changes` still sends "CharacterLevels", as an
// empty text.
void CardsAnalytics::LogGameEnd(std::string_view gameName, int learnedCount, const std::vector<std::pair<int, int>>& changes) {
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    std::string levels;
    for (const auto& [characterId, change] : changes) {
        int proficiency = 0;
        // Without current records the proficiency is reported as 0.
        if (records) records->GetProficiency(characterId, proficiency);
        // Every entry ends in ";", the last one too: a change of 20 that led to 320 adds the name
        // and ":320:20;".
        levels += QLAnalytics::GetCharacterName(characterId) + ":" + std::to_string(proficiency) + ":" + std::to_string(change) + ";";
    }
    Log("GameEnd", {{"GameName", std::string(gameName)},
                    {Key_CharacterProgress, std::to_string(learnedCount)},
                    {"CharacterLevels", levels}});
}

}  // namespace TB::QL::Cards
