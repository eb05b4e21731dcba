#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/core/IInputBlocker.h"
#include "app/shell/LoaderConfiguration.h"
#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Renderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace TB::QL::Core {

class LoaderAnimationGroup;

// The one way the app changes scene. A load blocks input, fades a cover in at FadeSpeed alpha
// units per second, runs the clean-up between scenes, replaces everything with the scene "Empty",
// plays the loading animation chosen by the request, loads the target, and waits until the new
// scene releases the cover (ReleaseLoader) before it fades out and unblocks input. Listeners hear
// FadeInStart, FadeInFinish, SceneLoaded, ReadyToFadeOut and FadeOutFinish in that order. An
// additive load puts the target on top of the current scenes without cover or clean-up.
//
// One load at a time: while one runs (FadeOutFinish included) every other is refused. The loader
// object exists only during a load; it is made from the template "Loader" and kept across the
// loads it runs. Main thread only.
class Loader : public engine::Behaviour, public IInputBlocker {
public:
    static constexpr const char* TemplatePath = "Loader";
    static constexpr const char* EmptySceneName = "Empty";
    // Cover alpha units per second: a full fade takes 0.5 s.
    static constexpr float FadeSpeed = 2.0f;
    // Scenes during which the parents' center module is unloaded.
    static constexpr std::array<const char*, 5> lessonContentScenes = {"Lesson", "CcLesson", "Book", "MiniGame",
                                                                        "NuboFeeding"};

    struct AnimationGroup {
        LoadingScreenType Type = LoadingScreenType::Normal;
        // Resource path of the group's template.
        std::string VisualPath;
    };

    // False, with no other effect, while a load runs or when no scene of that name is in the build.
    static bool LoadScene(const LoaderConfiguration& configs);
    static bool IsLoading();
    // The new scene may be uncovered.
    static void ReleaseLoader();
    static void AddListener(Utils::IEventListener<LoaderEventType>* listener);
    static void RemoveListener(Utils::IEventListener<LoaderEventType>* listener);
    // The target of the running or last load: the current scene once it has loaded.
    static const std::string& LastLoadedScene();
    // Spelled so: the scene that was current when the last load began.
    static const std::string& PrevioutsLoadedScene();
    static bool HasScene(const std::string& sceneName);
    // Runs the clean-up between scenes, unloads the scene and then the assets nothing uses.
    static void UnloadScene(const std::string& sceneName);
    // During a load whose target cannot be had: loads the scene that was current before it.
    static void BackToPreviousScene();
    // The loader of the running load, or none.
    static Loader* Current();
    // true: the running loader stops blocking input; false: it blocks.
    static void ToggleInput(bool enable);

    // Stops a running (non-additive) load and loads `scene` instead, under the cover.
    void LoadSceneWhileLoading(const std::string& scene);

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    // Set on the template.
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::ui::Image> loadingScreenBackground;
    std::vector<AnimationGroup> animationGroups;
    engine::Ref<LoaderAnimationGroup> currentGroup;

    float CoverAlpha() const { return _currentAlpha; }

    ~Loader() override;

protected:
    void OnDestroy() override;

private:
    void Setup(const LoaderConfiguration& configs);
    void DecideAnimationGroup(LoadingScreenType type);
    void SetCoverAlpha(float alpha);
    static void SendEvent(LoaderEventType type);
    static void AssetCleanUp();
    engine::Routine LoadFlow(float delayBeforeFadeIn, float delayBeforeCleanScene);
    engine::Routine PreLoading(float delayBeforeFadeIn, float delayBeforeCleanScene);
    engine::Routine LoadNewScene();
    engine::Routine PostLoading();
    engine::Routine AdditiveFlow();
    engine::Routine WhileLoadingFlow();
    engine::Routine WaitForAnimation(bool in);
    void FinishLoad();

    float _currentAlpha = 0.0f;
    engine::Ref<engine::Renderer> _bookCover;
    engine::Coroutine _loadRoutine;
};

}  // namespace TB::QL::Core
