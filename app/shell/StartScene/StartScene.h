#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/BaseScene.h"
#include "engine/core/Event.h"

namespace TB::QL {
struct SyncDataResult;
}

namespace TB::QL::Core {
class UIMyCenterButton;
}

namespace TB::QL::StartScene {

class StartButton;
class StartSceneAnimationHelper;

// The app's first own scene: brings the game manager up, plays the intro on the first entry,
// waits for the launch sync, runs the start checks (rest period, update alert, WeChat popup) and
// offers the start button, or login first with a skip button; from there it loads the main hub.
// Later entries skip the intro and the checks. Main thread only.
class StartScene : public DataManagement::BaseScene {
public:
    // "确定退出应用吗？": the back key's question on a start scene; yes quits the app.
    static void ShowQuitPopup();
    // Asks for landscape, forced, and waits frame by frame for the answer (whatever it is).
    static engine::Routine ForceLandscape();
    // The engine's higher quality level on a device rated high.
    static void DecideQuality();
    static constexpr const char* SceneName = "StartScene";
    enum class State { Initializing = 0, PlayIntroAnimation = 1, Ready = 2, PlayEnterAnimation = 3 };

    // Builds the scene's content: backdrop, logo, the three buttons and the controller.
    static void BuildScene();
    // The pictures the scene draws when it first shows (its own and those of the panels over it).
    static const std::vector<std::string>& Pictures();
    // Decodes them on the worker pool while the logo shows, so the scene's first frames do not.
    static void DecodePicturesAhead();
    // The first entry of this process has not happened yet.
    static bool FirstTime();
    // Raised with each step of the scene's flow ("Initialize", "CheckForUpdates", "StartButton", …)
    // as it begins, for the run's log.
    static engine::Event<std::string>& OnStep();

    StartSceneAnimationHelper* animationHelper = nullptr;
    StartButton* startButton = nullptr;
    StartButton* _firstLoginButton = nullptr;
    StartButton* _skipButton = nullptr;
    Core::UIMyCenterButton* _myCenterButton = nullptr;
    bool unlockAllLessons = false;

    bool ReadyForInteraction() const override { return _readyForInteraction; }
    void SetReadyForInteraction(bool ready) override { _readyForInteraction = ready; }
    State CurrentState() const { return _currentState; }
    // Offers login first, with the skip button that throws the cards into the hub.
    void LoginFirstFlow();

protected:
    void OnDestroy() override;
    engine::Routine DoInitialize(std::function<void()> done) override;
    // The intro starts at the end of DoInitialize; nothing is left for the fade-out's end.
    void DoStart() override {}
    void InitializeProgressManager() override;
    // While the scene runs its own way into the hub, only the hub's ReadyToFadeOut counts.
    void OnLoaderEvent(Core::LoaderEventType type) override;

private:
    engine::Routine StartIntroLogic();
    void OnIntroFinished();
    void HandleOnSyncFinish(const SyncDataResult& result);
    void DoStartSceneReadyLogic();
    void DoLogicAfterWechatPopup();
    void NormalReadyFlow(bool withAnimation);
    void GoToMainHubScene(bool withAnimation);
    void HandleStartButtonOnTap();
    void HandleFirstLoginButtonOnTap();
    void HandleSkipButtonOnTap();
    void OnBackButton();

    State _currentState = State::Initializing;
    bool _readyForInteraction = false;
    bool _transitionStarted = false;
    bool _overrideLoaderEvent = false;
};

}  // namespace TB::QL::StartScene
