#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/MainHubMenuType.h"
#include "app/hub/MainHubModule.h"
#include "app/shell/BaseScene.h"
#include "engine/core/Ref.h"

namespace TB::QL::Core {
class UIBackButton;
}
namespace TB::QL {
enum class GameStateUpdateReason;
}

namespace TB::QL::MainHub {

class MainHubUtils;
class MainModule;

// The home scene "MainHub": hosts the hub modules, at most one active at a time, switched by the
// bottom buttons; its back button returns from any module to the main module and from the main
// module to the start scene. On entry it performs the pending start action, or runs the
// first-run guide and then starts the main module. Main thread only.
class MainHub : public DataManagement::BaseScene {
public:
    static constexpr const char* LastNoticeFeedNuboTimeKey = "QL_LastNotice_FeedNubo_Time";
    static constexpr const char* MusicName = "BGM_MainHub";
    static constexpr const char* FeedNuboReminderSound = "Hub04";
    static constexpr const char* ButtonTapSound = "QL_SFX_Gen_Tap_02";

    // The loaded hub; none while no hub is loaded.
    static MainHub* Instance();

    // Scene data.
    Core::UIBackButton* backButton = nullptr;
    std::vector<engine::Ref<MainHubModule>> _modules;
    MainHubUtils* utils = nullptr;

    ~MainHub() override;

    bool ReadyForInteraction() const override { return _readyForInteraction; }
    void SetReadyForInteraction(bool ready) override { _readyForInteraction = ready; }
    Core::UIBackButton* UIBackButton() const { return backButton; }

    // Brings the first module of type T to the front.
    template <class T>
    void JumpToModule() {
        JumpToModule(&IsOfType<T>);
    }
    // The first module of type T, or none.
    template <class T>
    T* GetTargetModule() const {
        return dynamic_cast<T*>(FindModule(&IsOfType<T>));
    }
    template <class T>
    bool IsTargetModuleRunning() const {
        return _currentActiveModule && IsOfType<T>(_currentActiveModule.get());
    }
    bool IsModuleValid(const MainHubModule*) const { return true; }
    MainHubModule* CurrentActiveModule() const { return _currentActiveModule.get(); }

    void HandleOnUIButtonTap(MainHubModule* module);
    void HandleOnBackButton();
    void HandleOnModuleRequireToClose();
    void StartModule(MainHubModule* module, std::function<void(bool)> callback);
    void ToggleUIButtons(bool visible, bool tappable);
    void CheckUserGuide(std::function<void()> callback, bool isFromAnotherScene);

protected:
    void OnDestroy() override;
    void ReleaseLoader() override;
    engine::Routine DoInitialize(std::function<void()> callback) override;
    void DoStart() override;

private:
    using ModuleTest = bool (*)(const MainHubModule*);
    template <class T>
    static bool IsOfType(const MainHubModule* module) {
        return dynamic_cast<const T*>(module) != nullptr;
    }

    MainHubModule* FindModule(ModuleTest test) const;
    void JumpToModule(ModuleTest test);
    void StartTarget(ModuleTest test);
    void JumpToMainModule();
    void DecideStartAction();
    void OnInitializeActionFinish();
    void StartMainModule();
    void PlayFeedNuboReminder();
    void ShowBackButton(bool doubleTap);
    void OnProgressUpdate(GameStateUpdateReason reason);
    void RunGuideCheckWhenNothingIsOnScreen();
    void HandleOnScreenChanged(std::string moduleKey, bool onScreen);
    void HandleStudyCenterVisibility(bool shown);
    void StopWaitingForScreens();

    bool _readyForInteraction = false;
    engine::Ref<MainHubModule> _currentActiveModule;
    engine::Ref<MainModule> _mainModule;
    bool _shouldStartMainModule = true;
    bool _subscribedToProgress = false;
    bool _waitingForScreens = false;
};

}  // namespace TB::QL::MainHub
