#pragma once

#include <string>
#include <string_view>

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
};

}  // namespace TB::QL::Cards
