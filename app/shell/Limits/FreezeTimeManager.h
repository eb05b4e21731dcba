#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/IInputBlocker.h"
#include "app/shell/IOverlayPopup.h"
#include "app/shell/Limits/FreezeTimeConfigs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace TB::QL::Core {

// The rest periods: checks the app clock every minute of real time and on scene changes, framework
// screens closing and the app coming back, and while the clock is inside a rest window of an
// allowed scene queues a full-screen rest overlay that blocks touches and the back key and pauses
// the study-time count. A parent lifts it behind the parental gate for the rest of the visit (until
// the app loses and regains focus). Lives on an object of the app's persistent UI, kept across
// scene loads; a second one, or one on a channel without eye protection, destroys itself. Main
// thread only.
class FreezeTimeManager : public engine::Behaviour, public IOverlayPopup, public IInputBlocker {
public:
    static constexpr float TimeCheckSeconds = 60.0f;   // real time
    static constexpr float CheckDelaySeconds = 1.0f;   // scaled game time
    static constexpr const char* LogHeader = "FreezeTimeManager";

    // Set on the template.
    engine::Ref<engine::GameObject> _freezeTimeWindow;
    engine::Ref<engine::GameObject> _freezeTimeCamera;
    engine::Ref<engine::GameObject> _TBInputBlocker;
    engine::Ref<engine::ui::Button> _unlockButton;

    // The enabled windows of the rest-period configuration become the ones checked.
    static void ReloadConfigs();
    // None before the first reload.
    static const std::optional<std::vector<TimeDuration>>& Durations();
    static bool Shown();
    static void SetShown(bool shown);
    static FreezeTimeManager* Instance();
    static void SetInstance(FreezeTimeManager* instance);

    // Queues the overlay when the scene allows it, no parent has lifted it, no framework module
    // or study center is on screen and the clock is inside a window.
    void CheckToShowPopup();
    static bool CheckSceneAllowPopup(Common::SceneName scene);

    OverlayPopupType PopupType() const override { return OverlayPopupType::FreezeTime; }
    void OnSceneTransitionStart(Common::SceneName currentScene, Common::SceneName targetScene) override;
    void OnSceneTransitionFinish(Common::SceneName currentScene, Common::SceneName previousScene) override;
    void OnFrameWorkModuleVisibilityChanged(const std::string& moduleName, bool open) override;
    void OnStudyCenterVisibilityChanged(bool open) override;
    void ShowPopup(CloseCallback onClose) override;
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    void HidePopup(bool sendEvent);
    void OnClickUnlock();

    bool SceneAllowPopup() const { return _sceneAllowPopup; }
    bool PassedLock() const { return _passedLock; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CheckLoop();
    engine::Routine CheckAfterDelay();
    engine::Routine HideNextFrame();
    void ToggleOverlayObjects(bool on);

    bool _sceneAllowPopup = false;
    bool _passedLock = false;
    CloseCallback _closeCallback;
    bool _live = false;
};

}  // namespace TB::QL::Core
