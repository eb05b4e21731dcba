#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace TB::Starter2 {

namespace Core {
class TBStarterFader;
class TBStarterPlayer;
}  // namespace Core

// The first scene of every build: plays the intro once the framework's modules have all
// initialised, loads the app's first scene beside itself (the addressable scene the runtime
// data names, else the scene after "TBStarter" in the build order) and waits to be released; the release
// fades the background out over 1.6 s and unloads "TBStarter". Main thread only.
class TBStarter : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "TBStarter";
    static constexpr float ReleaseFadeDuration = 1.6f;
    // Above the app's first scene, which loads beside the starter, and below the framework's
    // popups, which must show and take taps during the intro.
    static constexpr float CameraDepth = 80.0f;
    // The logo intro's picture, over the app's name.
    static constexpr const char* LogoPicture = "TBStarter/Logo";
    // The intro video's clips, by language.
    static constexpr const char* IntroClipChinese = "TBStarter/IntroChinese";
    static constexpr const char* IntroClipEnglish = "TBStarter/IntroEnglish";

    enum class TBStarterState { Idle = 0, Busy = 1, Releasing = 2 };

    // Builds the start scene's content: background, logos, the starter.
    static void BuildScene(engine::Scene scene);

    static TBStarter* Instance();
    static bool IsPresent() { return Instance() != nullptr; }

    static engine::Event<>& OnStarterLoaded();
    // Shared by all instances; a handler is held at most once, and the list is cleared after
    // it has fired.
    static void AddOnReleaseComplete(const engine::Event<>::Handler& handler);
    static void RemoveOnReleaseComplete(const engine::Event<>::Handler& handler);

    engine::Event<> OnIntroComplete;
    engine::Event<> OnReleaseStart;

    Core::TBStarterPlayer* player = nullptr;
    Core::TBStarterFader* backgroundFader = nullptr;

    static void Release();
    TBStarterState State() const { return _state; }
    bool IsShowingIntro() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleOnAllModulesInitialized();
    void DecideIntro();
    void HandleOnPlayerComplete();
    engine::Routine LoadNextSceneRoutine();
    engine::Routine ReleaseRoutine();
    static void HandleOnSceneUnloaded(engine::Scene scene);
    static const engine::Event<engine::Scene>::Handler& SceneUnloadedHandler();

    TBStarterState _state = TBStarterState::Idle;
    bool _isReleasePending = false;
    bool _introDecided = false;
    bool _introComplete = false;
};

}  // namespace TB::Starter2
