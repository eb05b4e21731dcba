#pragma once

#include <memory>

#include "app/core/GameManagerService.h"
#include "app/core/IInputBlocker.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::QL::GameManagement::Service {

class FrameworkUIWatcher;

// The app's one-time service set-up, done by its construction: the native audio category, A/B
// groups, diagnostics, the character dictionary, the web view's handling of pages, the input
// blockers that hold input while framework UI is on screen, account open options, and a display
// that never dims while the app runs. Main thread only; lives for the process.
class ServiceHelper : public GameManagerService {
public:
    static constexpr const char* ClassName = "ServiceHelper";
    // Access points whose account screens open without the parental lock and skip the profile
    // and welcome pages.
    static constexpr const char* AccountAccessPoints[] = {
        "TBReferral2",        "TBMyCenter",        "QLIgnoreWelcomePage",           "LoginAfterNotice",
        "LessonJump",         "BindingReminder_Report", "BindingReminder_Service", "StudySettings_Binding",
        "SettingJump",        "LoginReminder",     "ChooseProgressPage",            "CacheManagePage",
        "SplashLogin",        "StudySettings_LearningReport", "Hub_Camera_Ocr",    "LessonSelect_LessonReportButton"};

    // A framework generic popup came on screen (true) or left it (false).
    engine::Event<bool> OnGenericPopupOnScreen;

    ServiceHelper();
    ~ServiceHelper() override;

    // The app has no customer-service screen, so it is never on screen.
    bool IsCustomServiceOnScreen() const { return false; }

    // Blocks taps and swipes while its framework UI shows.
    class FrameworkUIBlocker : public Core::IInputBlocker {
    public:
        bool BlockTap() const override { return true; }
        bool BlockSwap() const override { return true; }
        bool isShowing = false;
    };
    const FrameworkUIBlocker& TBBaseBlocker() const { return _tbBaseChecker; }
    const FrameworkUIBlocker& PopupBlocker() const { return _popupChecker; }
    const FrameworkUIBlocker& LockBlocker() const { return _lockChecker; }

    // One frame's look at the generic popup and the parental lock (the watcher calls it).
    void CheckFrameworkUI();

private:
    void HandleOnTBBaseIsOnScreen(std::string moduleKey, bool on);
    void HandleOnUserRewardsPageShowing(bool showing);
    void RegisterAccountOpenConfigs();

    FrameworkUIBlocker _tbBaseChecker;
    FrameworkUIBlocker _popupChecker;
    FrameworkUIBlocker _lockChecker;
    engine::Ref<FrameworkUIWatcher> _watcher;  // goes with the scenes at a reset before this helper
};

}  // namespace TB::QL::GameManagement::Service
