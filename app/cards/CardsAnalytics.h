#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/analytics/QLAnalytics.h"

namespace TB::QL::Cards {

// The scan statistics of the card scanner, handed to the start events (filled by the QR module).
struct ScanResultParams {
    int ScanCount = 0;
    float ScanTimeLow = 0.0f;
    std::string ScanTimeLowChar;
    bool ScanTimeLowSide = false;
    float ScanTimeHigh = 0.0f;
    std::string ScanTimeHideChar;
    bool ScanTimeHighSide = false;
    float ScanTimeAvg = 0.0f;
    bool ScanSide = false;
};

// The cards edition's product events, sent to SensorsData only through a sender of their own;
// "CharProgress" is the child's learned-character count, computed by the caller. Main thread only.
class CardsAnalytics {
public:
    static constexpr const char* Key_CharacterProgress = "CharProgress";
    static constexpr const char* Key_GroupProgress = "GroupProgress";
    static constexpr const char* Key_AccessPoint = "AccessPoint";

    static QLAnalyticsEventHelper& EventHelper();
    static void Log(std::string_view eventName, const QLAnalytics::Parameters& parameters = {});

    // The parents'-center button: "MyCenter_Tap".
    static void LogMyCenter(int learnedCount);
    // The gift-center button: "GiftCenter_Tap".
    static void LogWelfareCenter(int learnedCount);
    // The gift-center page opens one of its events: "GiftCenter_EnterEvent".
    static void LogWelfareCenterJump(int index, std::string_view address);
    // The camera prompt of card scanning: "CamPrompt" with "isFirstTime", and "CamAllowed".
    static void LogCameraPromotionShow(bool firstTime);
    static void LogCameraPromotionAllowed();
    // The scanning screen's camera switch: "CamSwitchSide" with "ScanSide", true for the back camera.
    static void LogCameraSwitchMode(int learnedCount, bool useBackCamera);
    // A lesson character finished ("LessonEnd", its "CharacterLevel" the name, the proficiency now
    // and its change, joined by ":") and a lesson quit ("LessonQuit"), with the access point and
    // whether it is the child's first time.
    static void LogLessonEnd(std::string_view accessPoint, bool firstTime, int characterId, int proficiencyBefore,
                             int proficiencyNow);
    static void LogLessonQuit(std::string_view accessPoint, bool firstTime, int characterId, std::string_view activityId);

    // The start scene once the game has launched, and the hub: its start and its module taps
    // ("GroupProgress" the chapters' completion, 1 for a completed one), and the card library.
    static void LogSplashScreen();
    static void LogHub(int learnedCount);
    static void LogHubScan(int learnedCount);
    static void LogHubGame(int learnedCount);
    static void LogHubProgress(int learnedCount, const std::vector<int>& chapters);
    static void LogHubCharacterLibrary(std::string_view accessPoint, int learnedCount, const std::vector<int>& chapters);
    // A lesson or practice entered from a card ("QRCodeUI" or "CharacterLibrary"), with the card's
    // scan statistics when it was scanned; a practice left or finished.
    static void LogLessonStart(std::string_view accessPoint, bool firstTime, int proficiency, int characterId,
                               const std::optional<ScanResultParams>& scans);
    static void LogPracticeStart(std::string_view accessPoint, int proficiency, int characterId,
                                 const std::optional<ScanResultParams>& scans);
    static void LogPracticeQuit(std::string_view accessPoint, int proficiency, int characterId);
    static void LogPracticeEnd(std::string_view accessPoint, int characterId, int proficiencyBefore, int proficiencyNow);
    // A mini-game started, left and finished; "CharacterLevels" is name:proficiency:change; per
    // character of `changes` (character id to its change in this game), with the proficiency now.
    static void LogGameStart(std::string_view gameName, int learnedCount);
    static void LogGameQuit(std::string_view gameName, int learnedCount);
    static void LogGameEnd(std::string_view gameName, int learnedCount, const std::vector<std::pair<int, int>>& changes);

    // The scan entries the start events append, in their order; none without statistics.
    static void AddScanResultParams(QLAnalytics::Parameters& parameters, const std::optional<ScanResultParams>& scans);
    // "[1, 0, 1]".
    static std::string CreateIntArrayString(const std::vector<int>& values);
};

}  // namespace TB::QL::Cards
