#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "app/core/AreaLink.h"
#include "app/core/LessonType.h"
#include "engine/core/Event.h"

namespace TB::QL::Common {

// What the shell asks of the areas above it (see AreaLink): its navigation opens the study
// center, the hub's modules and the referral page, and its buttons log the cards edition's events
// and respect the card hub's blockers. Each provider fills its links when the app registers its
// areas; an unfilled link answers as the absent feature would.
struct ShellLinks {
    // The parents' study-center window (studycenter).
    // Raised with true when the window opens and false when it closes; the study center raises it.
    static engine::Event<bool>& StudyCenterVisibilityChanged();
    static inline AreaLink<bool()> IsStudyCenterOnScreen{"studycenter", [] { return false; }};
    // Makes the parents' center entries of the study center's area (learning report, teaching idea).
    static inline AreaLink<void()> CreateParentsCenterServices{"studycenter", [] {}};
    // Switches the open window to a page tab (0 is the report).
    static inline AreaLink<void(int pageIndex)> ToggleStudyCenterPage{"studycenter", [](int) {}};
    // Opens the window at a page on the popup stack; `closed` hears when it has closed.
    static inline AreaLink<void(int startPage, std::function<void()> closed, std::optional<int> cameraDepth)>
        OpenStudyCenter{"studycenter", [](int, std::function<void()> closed, std::optional<int>) {
                            if (closed) closed();
                        }};

    // The main hub (hub).
    // Whether a live hub is on screen.
    static inline AreaLink<bool()> IsMainHubLive{"hub", [] { return false; }};
    // Whether a content auto-test run is in progress (the QA panel's log window waits for it).
    static inline AreaLink<bool()> IsAutoTestRunning{"qa", [] { return false; }};
    // Switches the live hub to its graded-reading module; false when no hub is live.
    static inline AreaLink<bool()> JumpToGradeReadModule{"hub", [] { return false; }};
    // Whether the photo recognition screen is open.
    static inline AreaLink<bool()> IsPhotoRecognitionOpen{"hub", [] { return false; }};
    // The invite-a-friend page for an access point; `done` hears when it has closed.
    static inline AreaLink<void(const std::string& accessPoint, std::function<void()> done)> OpenReferral{
        "hub", [](const std::string&, std::function<void()> done) {
            if (done) done();
        }};

    // The cards edition (cards).
    static inline AreaLink<void(int index, const std::string& url)> LogWelfareCenterJump{"cards",
                                                                                          [](int, const std::string&) {}};
    static inline AreaLink<void(int learnedCharacters)> LogWelfareCenter{"cards", [](int) {}};
    static inline AreaLink<void(int learnedCharacters)> LogMyCenter{"cards", [](int) {}};
    // A mini-game started, left and finished (with each character's change in it).
    static inline AreaLink<void(std::string_view gameName, int learnedCharacters)> LogGameStart{"cards", [](std::string_view, int) {}};
    static inline AreaLink<void(std::string_view gameName, int learnedCharacters)> LogGameQuit{"cards", [](std::string_view, int) {}};
    static inline AreaLink<void(std::string_view gameName, int learnedCharacters, const std::vector<std::pair<int, int>>& changes)>
        LogGameEnd{"cards", [](std::string_view, int, const std::vector<std::pair<int, int>>&) {}};
    // A practice of the important characters left through its back button, and finished.
    static inline AreaLink<void()> LogPracticeQuit{"cards", [] {}};
    static inline AreaLink<void()> LogPracticeEnd{"cards", [] {}};
    // The card hub's own taps: whether they are allowed now, and a blocker held while a button's
    // tap plays (its id, -1 for none).
    static inline AreaLink<bool()> CardHubAllowsInteraction{"cards", [] { return true; }};
    static inline AreaLink<int()> AddCardHubBlocker{"cards", [] { return -1; }};
    static inline AreaLink<void(int blockerId)> RemoveCardHubBlocker{"cards", [](int) {}};
    // The camera prompt of card scanning: shown (whether the permission can still be asked for),
    // and allowed.
    static inline AreaLink<void(bool firstTime)> LogCameraPromotionShow{"cards", [](bool) {}};
    static inline AreaLink<void()> LogCameraPromotionAllowed{"cards", [] {}};
    // The chapter of the lesson that teaches a character; 1 when none does.
    static inline AreaLink<int(int characterId)> ChapterByCharacterId{"cards", [](int) { return 1; }};

    // The app's web view (media): its handling of every page, set up once by the service set-up.
    static inline AreaLink<void()> InitializeWebView{"media", [] {}};
    // The app's web view (media): opens an address, pausing the game when asked.
    // The answer is the page's id, -1 when it was not opened in the app.
    static inline AreaLink<int(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                               bool showToolbar, bool useSafeArea)>
        OpenWebView{"media", [](const std::string&, bool, Base::WebView::WebViewOrientation, bool, bool) { return -1; }};

    // The address of one sector of a catalogue lesson (lesson), which the package rules name as
    // the lesson's pack; without the lessons, none.
    static inline AreaLink<std::string(LessonType type, int lessonIndex, int sectorNumber)> LessonSectorPrefabPath{
        "lesson", [](LessonType, int, int) { return std::string(); }};

    // Whether the child may enter the mini-games (minigames); without them, no.
    static inline AreaLink<void(std::function<void(bool granted)> answer)> CheckMiniGameAccess{
        "minigames", [](std::function<void(bool)> answer) {
            if (answer) answer(false);
        }};
};

}  // namespace TB::QL::Common
