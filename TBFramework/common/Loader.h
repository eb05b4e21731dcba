#pragma once

#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace TBCommon {

// The kit's scene loader: covers the screen with the loader scene's animation, passes through
// the scene "empty", loads the target in place of all scenes, lets handlers load further scenes
// additively and uncovers the screen again. One load at a time; a second request while one
// runs is ignored. Nothing in the app calls it: the app changes scenes through the shell's
// loader (app/shell/Loader.h, Core::Loader), and this one stays for play code that brings its
// own "loader" and "empty" scenes. Main thread only.
class Loader : public engine::Behaviour {
public:
    enum class State { AnimatingIn = 0, LoadingEmpty = 1, LoadingScene = 2, LoadingAtlases = 3, LoadingAdditional = 4, AnimatingOut = 5 };
    using EventHandler = engine::Delegate<void(Loader*)>;
    // Kept for content that sets one; nothing consults it.
    using ExternalLoadCompleteCheck = engine::Delegate<bool()>;

    static void LoadScene(const std::string& sceneName);
    static bool IsLoading() { return loading; }
    static const std::string& GetLoadingScene() { return nextScene; }

    // Called by the covering animation.
    void OnAnimatedIn();
    void OnAnimatedOut();

    State state() const { return _state; }

    static engine::Event<Loader*> OnStartLoadSequence;
    static engine::Event<Loader*> OnLoadAnimationInComplete;
    static engine::Event<Loader*> OnLoadAdditionalScenes;
    static engine::Event<Loader*> OnLoadSequenceComplete;
    static engine::Event<Loader*> OnLoadAnimationOutComplete;

    static bool useASync;
    // The running scene load the loader waits for; handlers of OnLoadAdditionalScenes may keep
    // their own additive load here.
    static engine::AsyncOperation loadingOperation;
    static ExternalLoadCompleteCheck externalLoadCompleteCheck;
    static std::string loadingSceneName;

protected:
    void Start() override;
    void Update() override;

private:
    static bool IsLoadRunning() { return loadingOperation.IsValid() && !loadingOperation.isDone(); }
    void SetAnimationSpeed(float speed);
    static void RegisterReset();

    State _state = State::AnimatingIn;

    static std::string nextScene;
    static bool loading;
};

}  // namespace TBCommon
