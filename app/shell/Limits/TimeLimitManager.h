#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/core/MainHubMenuType.h"
#include "app/core/IInputBlocker.h"
#include "app/shell/IOverlayPopup.h"
#include "app/core/QLDateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Core {

// The parents' daily study-time limit. While the limit is on it counts play time in game
// minutes, keeps the day's total in the preference store and, once the total reaches the limit
// in the hub or a lesson-selection screen, queues a full-screen warning overlay that blocks
// touches and the back key until a parent extends the time behind the parental gate ("Extend")
// or opens the parents' center ("Setting"). Lives on an object of the app's persistent UI, kept
// across scene loads; a second one destroys itself. Main thread only.
class TimeLimitManager : public engine::Behaviour, public IOverlayPopup, public IInputBlocker {
public:
    enum class Type : int32_t { Disable = 0, Twenty = 1, Thirty = 2, FortyFive = 3 };

    static constexpr std::array<float, 4> LimitSeconds = {0.0f, 1200.0f, 1800.0f, 2700.0f};
    static constexpr float TimeCheckInterval = 60.0f;
    static constexpr float TimeCheckSeconds = TimeCheckInterval;  // scaled game time
    static constexpr float VisualDelaySeconds = 0.5f;             // scaled game time
    static constexpr float InitialLimitTime = 2700.0f;
    static constexpr const char* MinutesPlaceholder = "[minutes]";
    static constexpr const char* CurrentCountKey = "Tobrik.Quillora.TimeLimitManager.CurrentCount";
    static constexpr const char* CurrentDateKey = "Tobrik.Quillora.TimeLimitManager.CurrentDate";
    static constexpr const char* TriggerCountKey = "Tobrik.Quillora.TimeLimitManager.TriggerCount";
    static constexpr const char* ContinueCountKey = "Tobrik.Quillora.TimeLimitManager.ContinueCount";
    static constexpr const char* MyCenterModuleKey = "TBMyCenter";
    static constexpr const char* LogHeader = "TimeLimitManager";

    // Set on the template.
    engine::Ref<engine::GameObject> TimeLimitWindow;
    engine::Ref<engine::GameObject> TimeLimitCamera;
    engine::Ref<engine::GameObject> TBInputBlocker;
    engine::Ref<TBCommon::SoundPlayer> NoticeSoundPlayer;
    std::string NoticeVO;
    engine::Ref<engine::ui::Text> warningText;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> settingButton;

    // Applies a limit setting to the live manager and starts its counting loop once; Disable
    // hides a shown warning. Without a manager only the on switch changes.
    static void SetState(Type type);
    static void ResetTimeCount();
    static bool Shown();
    static void SetShown(bool shown);
    static TimeLimitManager* Instance();
    static void SetInstance(TimeLimitManager* instance);
    // The day's counted seconds; SetTimeCount stores a value for testers.
    static float TimeCount();
    static void SetTimeCount(float seconds);
    static bool IsEnable();
    // The warning may show in the hub and the lesson-selection screens.
    static bool SceneAllowsWarning(Common::SceneName scene);

    void ToggleCountTime(bool on);
    void RecoverNormalState(Common::SceneName scene);

    OverlayPopupType PopupType() const override { return OverlayPopupType::StudyTimeLimit; }
    void OnSceneTransitionStart(Common::SceneName currentScene, Common::SceneName targetScene) override;
    void OnSceneTransitionFinish(Common::SceneName currentScene, Common::SceneName previousScene) override;
    void OnFrameWorkModuleVisibilityChanged(const std::string& moduleName, bool open) override;
    void OnStudyCenterVisibilityChanged(bool open) override;
    void ShowPopup(CloseCallback onClose) override;
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    void HidePopup();
    void OnClickContinue();
    void OnClickSetting();

    float LimitTime() const { return _limitTime; }
    bool CanCountTime() const { return _canCountTime; }
    bool CanShowWarning() const { return _canShowWarning; }
    int WarningBlockerCount() const { return _warningBlockerCount; }
    int WarningShownCount() const { return _warningShownCount; }
    int UserContinueCount() const { return _userContinueCount; }
    bool InMyCenterInteracting() const { return _inMyCenterInteracting; }
    LocalDateTime CurrentDate() const { return _currentDate; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CountLoop();
    engine::Routine HideAfterVisualDelay();
    void CheckCurrentDate();
    void OnMainHubMenuChange(MainHubMenuType menuType, bool shown);
    void OnWarningBlockerOpened();
    void OnWarningBlockerClosed();
    bool CurrentSceneAllowsWarning() const;
    void ToggleWarningObjects(bool on);

    float _limitTime = InitialLimitTime;
    bool _canCountTime = false;
    bool _canShowWarning = false;
    int _warningBlockerCount = 0;
    LocalDateTime _currentDate{};
    bool _inMyCenterInteracting = false;
    int _warningShownCount = 0;
    int _userContinueCount = 0;
    bool _loopStarted = false;
    bool _originalTextKept = false;
    std::string _originalText;
    CloseCallback _closeCallback;
    bool _live = false;
};

std::string ToString(TimeLimitManager::Type type);

}  // namespace TB::QL::Core
