/*
 * Counts the day's study time and queues a warning once it reaches the parents' limit. SetState
 * sets the limit and starts CountLoop, whose turns check the date, add to the count and queue the
 * warning if the scene allows it. Two flags steer this: _canCountTime, held back by the rest
 * overlay, and _canShowWarning, held back by scene changes and open screens. The count is a static
 * mirrored in PlayerPrefs, so it outlives a restart within the day. A parent's pass at the gate
 * resets it and closes the warning.
 */
#include "app/shell/Limits/TimeLimitManager.h"

#include <cmath>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/TimeFormatHelper.h"
#include "app/shell/GameManager.h"
#include "app/core/InputBlocker.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Loader.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "app/shell/QLPlatformHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Replace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::Core {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;

// One set for the whole app.
struct LimitStatics {
    bool shown = false;
    // On by default, but nothing is counted until SetState has started the loop of an instance.
    bool isEnable = true;
    TimeLimitManager* instance = nullptr;
    float timeCount = 0.0f;
};

LimitStatics& Statics() {
    static LimitStatics statics;
    // Clears the memory only; the count and the date in PlayerPrefs remain, and the next Awake
    // reads them back.
    static const engine::StaticStateReset reset("TB::QL::Core::TimeLimitManager", [] { statics = LimitStatics{}; });
    return statics;
}

void StoreTimeCount() {
    engine::PlayerPrefs::SetFloat(TimeLimitManager::CurrentCountKey, Statics().timeCount);
    engine::PlayerPrefs::Save();
}

void StoreInt(const char* key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameDay(LocalDateTime a, LocalDateTime b) { return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b); }

// 20, 30 or 45: the minutes as a plain number.
std::string MinutesText(float limitSeconds) {
    const float minutes = limitSeconds / 60.0f;
    // 1200 s gives 20.0 and prints as 20 through the integer; 1230 s gives 20.5 and keeps its
    // fraction.
    if (minutes == std::floor(minutes)) return std::to_string(static_cast<long long>(minutes));
    return engine::Format("{0}", minutes);
}

}  // namespace

std::string ToString(TimeLimitManager::Type type) {
    switch (type) {
        case TimeLimitManager::Type::Disable: return "Disable";
        case TimeLimitManager::Type::Twenty: return "Twenty";
        case TimeLimitManager::Type::Thirty: return "Thirty";
        case TimeLimitManager::Type::FortyFive: return "FortyFive";
    }
    return std::to_string(static_cast<int>(type));
}

bool TimeLimitManager::Shown() { return Statics().shown; }
void TimeLimitManager::SetShown(bool shown) { Statics().shown = shown; }
TimeLimitManager* TimeLimitManager::Instance() { return Statics().instance; }
void TimeLimitManager::SetInstance(TimeLimitManager* instance) { Statics().instance = instance; }
float TimeLimitManager::TimeCount() { return Statics().timeCount; }
bool TimeLimitManager::IsEnable() { return Statics().isEnable; }

void TimeLimitManager::SetTimeCount(float seconds) {
    Statics().timeCount = seconds;
    StoreTimeCount();
}

bool TimeLimitManager::SceneAllowsWarning(Common::SceneName scene) {
    using Common::SceneName;
    return scene == SceneName::MainHub || scene == SceneName::LessonSelect || scene == SceneName::PinyinLessonSelect ||
           scene == SceneName::PoemLessonSelect;
}

bool TimeLimitManager::CurrentSceneAllowsWarning() const {
    Common::SceneName scene = Common::SceneName::StartScene;
    return Common::TryParseSceneName(Loader::LastLoadedScene(), scene) && SceneAllowsWarning(scene);
}

void TimeLimitManager::Awake() {
    if (Instance()) {
        engine::Destroy(gameObject());
        return;
    }
    // A second copy has returned above with this still false, so its OnDestroy touches neither the
    // listeners nor the working instance.
    _live = true;
    auto& statics = Statics();
    statics.timeCount = engine::PlayerPrefs::GetFloat(CurrentCountKey, 0.0f);
    _warningShownCount = engine::PlayerPrefs::GetInt(TriggerCountKey, 0);
    _userContinueCount = engine::PlayerPrefs::GetInt(ContinueCountKey, 0);
    _currentDate = QLDateTime::Now();
    bool dateKnown = false;
    if (engine::PlayerPrefs::HasKey(CurrentDateKey)) {
        const std::string stored = engine::PlayerPrefs::GetString(CurrentDateKey);
        LocalDateTime date;
        dateKnown = DataManagement::TimeFormatHelper::TryGetDate(stored, date);
        if (dateKnown) {
            _currentDate = date;
        } else {
            // The day's count cannot be placed: it is kept, and the day counted from now.
            QLLogger::Log(LogHeader, "the stored date '" + stored + "' is not a date; the day starts now.", QLLogger::Type::Error);
        }
    }
    // The day is stored as soon as it starts, so a count kept today is not carried into a later day.
    if (!dateKnown) {
        engine::PlayerPrefs::SetString(CurrentDateKey, QLDateTime::ToCultureString(_currentDate));
        engine::PlayerPrefs::Save();
    }
    // With the stored date in place this compares it with today: a count of 900 s kept from
    // yesterday goes to 0 here, before the loop can compare it with the limit.
    CheckCurrentDate();
    HidePopup();
    if (continueButton) continueButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnClickContinue(); }));
    if (settingButton) settingButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnClickSetting(); }));
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Subscribe(engine::Bind(this, &TimeLimitManager::OnMainHubMenuChange));
    OverlayPopupManager::Instance().AddGlobalEventListener(this);
    // From here on SetState can reach this object; a call made earlier changed just the enable
    // flag, so the limit and the loop need another SetState.
    SetInstance(this);
    engine::DontDestroyOnLoad(gameObject());
}

void TimeLimitManager::OnDestroy() {
    if (!_live || Instance() != this) return;
    if (Shown()) {
        InputBlocker::RemoveBlocker(this);
        InputBlocker::RemoveKeyboardBlocker(this);
        SetShown(false);
    }
    // The binding is built anew and has to match the one from Awake, so both must name the same
    // object and method.
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Unsubscribe(engine::Bind(this, &TimeLimitManager::OnMainHubMenuChange));
    OverlayPopupManager::Instance().RemoveGlobalEventListener(this);
    SetInstance(nullptr);
}

void TimeLimitManager::SetState(Type type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(LimitSeconds.size())) {
        QLLogger::Log(LogHeader, "unknown limit setting " + std::to_string(index) + "; the limit is left as it is.", QLLogger::Type::Error);
        return;
    }
    TimeLimitManager* instance = Instance();
    if (instance) instance->_limitTime = LimitSeconds[index];
    // Without eye protection on the platform the flag stays false even with a limit set; the loop
    // then runs but counts nothing.
    Statics().isEnable = type != Type::Disable && GameManager::Platform().IsEyeProtectionEnablePlatform();
    if (!instance) return;
    QLLogger::Log(LogHeader, "limit set to " + ToString(type) + ".", QLLogger::Type::CachedLog);
    if (type == Type::Disable) {
        instance->HidePopup();
        return;
    }
    if (!instance->_loopStarted) {
        // One loop per object: a second one would add the interval twice per turn. Disabling does
        // not end the loop but makes it skip its turns, so a later limit resumes counting without
        // a new start.
        instance->_loopStarted = true;
        instance->StartCoroutine(instance->CountLoop());
    }
}

void TimeLimitManager::ResetTimeCount() {
    Statics().timeCount = 0.0f;
    StoreTimeCount();
}

void TimeLimitManager::ToggleCountTime(bool on) {
    _canCountTime = on;
    // Turning the count off leaves _canShowWarning as it was; turning it on asks the current scene
    // again.
    if (on) _canShowWarning = CurrentSceneAllowsWarning();
}

void TimeLimitManager::RecoverNormalState(Common::SceneName scene) {
    _canCountTime = true;
    _canShowWarning = SceneAllowsWarning(scene);
}

engine::Routine TimeLimitManager::CountLoop() {
    while (true) {
        if (Statics().isEnable) {
            // The date goes first, so the interval below is added to the new day and yesterday's
            // count is not compared with the limit.
            CheckCurrentDate();
            if (_canCountTime) {
                Statics().timeCount += TimeCheckInterval;
                StoreTimeCount();
            }
            // Stays true on later turns while the count is at or above the limit, so a warning
            // hidden by a scene change is queued again in a scene that allows it.
            if (_canShowWarning && Statics().timeCount >= _limitTime) {
                QLLogger::Log(LogHeader, "queue the study-time warning.", QLLogger::Type::CachedLog);
                OverlayPopupManager::Instance().AddPopupToQueue(this);
            }
        }
        co_await engine::WaitForSeconds(TimeCheckSeconds);
    }
}

void TimeLimitManager::CheckCurrentDate() {
    const LocalDateTime now = QLDateTime::Now();
    // Any other calendar day starts anew, also an earlier one after the clock was set back.
    if (SameDay(now, _currentDate)) return;
    _currentDate = now;
    Statics().timeCount = 0.0f;
    engine::PlayerPrefs::SetFloat(CurrentCountKey, 0.0f);
    engine::PlayerPrefs::SetString(CurrentDateKey, QLDateTime::ToCultureString(now));
    _warningShownCount = 0;
    _userContinueCount = 0;
    engine::PlayerPrefs::SetInt(TriggerCountKey, 0);
    engine::PlayerPrefs::SetInt(ContinueCountKey, 0);
    // One save for all four values keeps the stored date and the counts in step.
    engine::PlayerPrefs::Save();
    // A warning left open past midnight belongs to the old count and is closed.
    HidePopup();
}

void TimeLimitManager::ToggleWarningObjects(bool on) {
    for (auto* go : {TimeLimitWindow.get(), TimeLimitCamera.get(), TBInputBlocker.get()})
        if (go) go->SetActive(on);
}

void TimeLimitManager::ShowPopup(CloseCallback onClose) {
    if (Shown()) {
        if (onClose) onClose(this);
        return;
    }
    _closeCallback = std::move(onClose);
    SetShown(true);
    ToggleWarningObjects(true);
    if (warningText) {
        // Kept from the first show only, because SetText replaces the placeholder: read again
        // after a 20-minute show, the text would have no placeholder left for a 30-minute limit.
        if (!_originalTextKept) {
            _originalText = warningText->text();
            _originalTextKept = true;
        }
        warningText->SetText(engine::ReplaceAll(_originalText, MinutesPlaceholder, MinutesText(_limitTime)));
    }
    InputBlocker::AddBlocker(this);
    InputBlocker::AddKeyboardBlocker(this);
    if (NoticeSoundPlayer) NoticeSoundPlayer->Play(NoticeVO);
    StoreInt(TriggerCountKey, ++_warningShownCount);
    QLLogger::Log(LogHeader, "show the study-time warning.", QLLogger::Type::CachedLog);
    QLAnalytics::LogTimeLimitTrigger(_warningShownCount);
}

void TimeLimitManager::HidePopup() {
    if (!Shown()) return;
    SetShown(false);
    ToggleWarningObjects(false);
    InputBlocker::RemoveBlocker(this);
    InputBlocker::RemoveKeyboardBlocker(this);
    // Shown is already false and the member is cleared before the call, so the callback may lead
    // to another ShowPopup.
    if (auto callback = std::move(_closeCallback)) {
        _closeCallback = nullptr;
        callback(this);
    }
}

engine::Routine TimeLimitManager::HideAfterVisualDelay() {
    co_await engine::WaitForSeconds(VisualDelaySeconds);
    HidePopup();
}

void TimeLimitManager::OnClickContinue() {
    if (_inMyCenterInteracting) return;
    // Shared with OnClickSetting, so neither button reacts while a gate or the parents' center is
    // open. Set before Show, so an answer given within that call still clears it.
    _inMyCenterInteracting = true;
    engine::Ref<TimeLimitManager> self(this);
    QLParentsLock::Show(
        [self](bool passed) {
            TimeLimitManager* manager = self.get();
            if (!manager) return;
            if (passed) {
                // Reset before the delayed hide, so the loop does not queue the warning again
                // while the old one is still up.
                ResetTimeCount();
                manager->StartCoroutine(manager->HideAfterVisualDelay());
                StoreInt(ContinueCountKey, ++manager->_userContinueCount);
                QLAnalytics::LogTimeLimitContinue(manager->_userContinueCount);
            }
            manager->_inMyCenterInteracting = false;
        },
        QLParentsLockAccessPoint::TimeLimit);
    QLAnalytics::LogTimeLimitTap("Extend");
}

void TimeLimitManager::OnClickSetting() {
    if (_inMyCenterInteracting) return;
    _inMyCenterInteracting = true;
    // After a successful open the flag stays set until OnFrameWorkModuleVisibilityChanged hears
    // the center close.
    const bool asked = MyCenter::TBMyCenter::TryOpenMyCenter();
    // Nothing opened, or the gate was refused at once: no close will come, so the buttons work again.
    if (!asked || (!MyCenter::TBMyCenter::IsShowing() && !Base::TBParentsLockManager::IsActiveAndVisible())) {
        QLLogger::Log(LogHeader, "the parents' center did not open.", QLLogger::Type::CachedLog);
        _inMyCenterInteracting = false;
    }
    QLAnalytics::LogTimeLimitTap("Setting");
}

void TimeLimitManager::OnWarningBlockerOpened() {
    _canShowWarning = false;
    ++_warningBlockerCount;
}

// A close without a matching open (a refused gate reports one) never drives the count below 0,
// so a later pair of screens still keeps the warning off until both have closed.
void TimeLimitManager::OnWarningBlockerClosed() {
    // The count before the close decides: with two screens open the first close finds 2 and leaves
    // the flags alone, the second finds 1 and works them out again. A close without an open finds
    // 0 and does so too.
    const int before = _warningBlockerCount;
    if (_warningBlockerCount > 0) --_warningBlockerCount;
    if (before <= 1) {
        // A screen closing behind the rest overlay (a refused gate) leaves the count paused under it.
        _canCountTime = !FreezeTimeManager::Shown();
        _canShowWarning = CurrentSceneAllowsWarning();
    }
}

void TimeLimitManager::OnSceneTransitionStart(Common::SceneName, Common::SceneName) {
    _canShowWarning = false;
    HidePopup();
}

void TimeLimitManager::OnSceneTransitionFinish(Common::SceneName currentScene, Common::SceneName) {
    // The rest overlay hears the fade-in first and may already be up, pausing the count.
    _canCountTime = !FreezeTimeManager::Shown();
    _canShowWarning = SceneAllowsWarning(currentScene);
}

void TimeLimitManager::OnFrameWorkModuleVisibilityChanged(const std::string& moduleName, bool open) {
    if (open) {
        OnWarningBlockerOpened();
        return;
    }
    OnWarningBlockerClosed();
    // Only the parents' center releases the buttons; another module closing leaves them locked.
    if (moduleName == MyCenterModuleKey) _inMyCenterInteracting = false;
}

void TimeLimitManager::OnStudyCenterVisibilityChanged(bool open) {
    if (open) {
        OnWarningBlockerOpened();
    } else {
        OnWarningBlockerClosed();
    }
}

void TimeLimitManager::OnMainHubMenuChange(MainHubMenuType menuType, bool shown) {
    // The hub's study center menu counts as a blocking screen like a module, so its shown and
    // hidden events have to pair up in _warningBlockerCount.
    if (menuType != MainHubMenuType::StudyCenter) return;
    OnStudyCenterVisibilityChanged(shown);
}

}  // namespace TB::QL::Core
