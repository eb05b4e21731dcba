#include "app/shell/Loader.h"

#include <algorithm>
#include <memory>

#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/common/Input/TBInput.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/shell/GradeReadLoaderGroup.h"
#include "app/core/InputBlocker.h"
#include "app/shell/LoaderAnimationGroup.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EventHelper.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Core {
namespace {

struct LoaderState {
    Utils::EventHelper<LoaderEventType> eventHelper;
    bool isLoading = false;
    engine::Ref<Loader> instance;
    std::string sceneToLoad = "StartScene";
    std::string previousLoadedScene = "StartScene";
    bool canReleaseLoaderCoverScreen = false;
};

LoaderState& State() {
    static LoaderState state;
    static const engine::StaticStateReset reset("TB::QL::Core::Loader", [] { State() = LoaderState{}; });
    return state;
}

bool IsLessonContentScene(const std::string& scene) {
    return std::any_of(Loader::lessonContentScenes.begin(), Loader::lessonContentScenes.end(),
                       [&scene](const char* name) { return scene == name; });
}

}  // namespace

bool Loader::LoadScene(const LoaderConfiguration& configs) {
    auto& state = State();
    if (state.isLoading) return false;
    // A load towards a scene that is not in the build could never end: its cover would stay up
    // and input blocked for good.
    if (!engine::SceneManager::IsRegistered(configs.SceneName)) {
        engine::Debug::LogError("Loader: there is no scene " + configs.SceneName + " in the build; the load is refused.");
        return false;
    }
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TemplatePath);
    engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    Loader* loader = go ? go->GetComponent<Loader>() : nullptr;
    if (!loader) {
        engine::Debug::LogError("Loader: the template \"Loader\" is missing or has no loader; the load is refused.");
        if (go) engine::DestroyImmediate(go);
        return false;
    }
    state.isLoading = true;
    state.instance = loader;
    ToggleInput(false);
    loader->Setup(configs);
    if (configs.IsAdditional) {
        loader->StartCoroutine(loader->AdditiveFlow());
    } else {
        loader->_loadRoutine =
            loader->StartCoroutine(loader->LoadFlow(configs.DelayBeforeFadeIn, configs.DelayBeforeCleanScene));
    }
    return true;
}

bool Loader::IsLoading() { return State().isLoading; }
void Loader::ReleaseLoader() { State().canReleaseLoaderCoverScreen = true; }
void Loader::AddListener(Utils::IEventListener<LoaderEventType>* listener) { State().eventHelper.AddListener(listener); }
void Loader::RemoveListener(Utils::IEventListener<LoaderEventType>* listener) {
    State().eventHelper.RemoveListener(listener);
}
const std::string& Loader::LastLoadedScene() { return State().sceneToLoad; }
const std::string& Loader::PrevioutsLoadedScene() { return State().previousLoadedScene; }
Loader* Loader::Current() { return State().instance.get(); }

bool Loader::HasScene(const std::string& sceneName) {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    return scene.IsValid() && scene.isLoaded();
}

void Loader::UnloadScene(const std::string& sceneName) {
    AssetCleanUp();
    // The engine frees what nothing references as scenes go; there is nothing more to ask for.
    engine::SceneManager::UnloadSceneAsync(sceneName);
}

void Loader::BackToPreviousScene() {
    auto& state = State();
    Loader* loader = state.instance.get();
    if (!loader) {
        engine::Debug::LogWarning("Loader: BackToPreviousScene needs a running load; nothing is done.");
        return;
    }
    state.sceneToLoad = state.previousLoadedScene;
    loader->LoadSceneWhileLoading(state.sceneToLoad);
}

void Loader::ToggleInput(bool enable) {
    Loader* loader = State().instance.get();
    if (!loader) return;
    if (enable) {
        InputBlocker::RemoveBlocker(loader);
    } else {
        InputBlocker::AddBlocker(loader);
    }
}

void Loader::LoadSceneWhileLoading(const std::string& scene) {
    auto& state = State();
    if (_loadRoutine) StopCoroutine(_loadRoutine);
    state.previousLoadedScene = state.sceneToLoad;
    state.sceneToLoad = scene;
    _loadRoutine = StartCoroutine(WhileLoadingFlow());
}

Loader::~Loader() {
    if (State().instance == this) State().instance = nullptr;
}

// A loader destroyed before its load has ended gives back its blocker and lets the next load in.
void Loader::OnDestroy() {
    auto& state = State();
    if (state.instance.get() != this) return;
    engine::Debug::LogWarning("Loader: destroyed before loading " + state.sceneToLoad + " had finished.");
    InputBlocker::RemoveBlocker(this);
    state.isLoading = false;
    state.instance = nullptr;
}

void Loader::Setup(const LoaderConfiguration& configs) {
    auto& state = State();
    engine::DontDestroyOnLoad(gameObject());
    state.canReleaseLoaderCoverScreen = false;
    state.previousLoadedScene = state.sceneToLoad;
    state.sceneToLoad = configs.SceneName;
    DecideAnimationGroup(configs.Type);
}

void Loader::DecideAnimationGroup(LoadingScreenType type) {
    for (const auto& group : animationGroups) {
        if (group.Type != type) continue;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(group.VisualPath);
        engine::GameObject* go = prefab ? prefab->Instantiate(transform()) : nullptr;
        auto* loaded = go ? go->GetComponent<LoaderAnimationGroup>() : nullptr;
        if (loaded) {
            currentGroup = loaded;
        } else {
            engine::Debug::LogWarning("Loader: the animation group " + group.VisualPath +
                                      " is missing; the loader's own group plays instead.");
            if (go) engine::Destroy(go);
        }
        break;
    }
    if (currentGroup) {
        currentGroup->Initialize(targetCamera.get());
        currentGroup->ToggleEnable(false);
    }
    if (State().sceneToLoad == "Book") {
        auto* gradeRead = dynamic_cast<GradeReadLoaderGroup*>(currentGroup.get());
        _bookCover = gradeRead ? gradeRead->BookCover() : nullptr;
        if (!_bookCover) engine::Debug::LogWarning("Loader: the book's loading animation has no book cover.");
    }
}

void Loader::SetCoverAlpha(float alpha) {
    _currentAlpha = alpha;
    if (loadingScreenBackground) loadingScreenBackground->SetAlpha(alpha);
}

void Loader::SendEvent(LoaderEventType type) { State().eventHelper.TriggerEvent(type); }

void Loader::AssetCleanUp() {
    auto& state = State();
    DelayInvoker::CancelAllInvokes();
    TBCommon::TBInput::Instance()->ClearList();
    CharacterSoundPlayer::UnloadAllSounds();
    ::Utils::StaticFieldManager::DisposeAll();
    SVGCharacter::CharacterRenderUtility::CancelQueue();
    if (IsLessonContentScene(state.previousLoadedScene)) return;
    if (IsLessonContentScene(state.sceneToLoad)) MyCenter::TBMyCenter::UnloadMyCenter();
}

engine::Routine Loader::WaitForAnimation(bool in) {
    auto done = std::make_shared<bool>(false);
    auto finished = [done] { *done = true; };
    if (in) {
        currentGroup->PlayInAnimation(finished);
    } else {
        currentGroup->PlayOutAnimation(finished);
    }
    while (!*done && currentGroup) co_await engine::NextFrame();
}

engine::Routine Loader::LoadFlow(float delayBeforeFadeIn, float delayBeforeCleanScene) {
    const std::string scene = State().sceneToLoad;
    engine::Debug::Log("Loader: Start to load scene " + scene + ".");
    co_await PreLoading(delayBeforeFadeIn, delayBeforeCleanScene);
    co_await LoadNewScene();
    co_await PostLoading();
    engine::Debug::Log("Loader: loading " + scene + " finish.");
}

engine::Routine Loader::PreLoading(float delayBeforeFadeIn, float delayBeforeCleanScene) {
    SetCoverAlpha(0.0f);
    if (delayBeforeFadeIn > 0.0f) co_await engine::WaitForSeconds(delayBeforeFadeIn);
    float remainingCleanDelay = delayBeforeCleanScene - delayBeforeFadeIn;
    OverlayPopupManager::Instance().ClearPopupQueue();
    SendEvent(LoaderEventType::FadeInStart);
    while (_currentAlpha != 1.0f) {
        co_await engine::NextFrame();
        const float delta = engine::Time::deltaTime();
        remainingCleanDelay -= delta;
        SetCoverAlpha(engine::Mathf::MoveTowards(_currentAlpha, 1.0f, FadeSpeed * delta));
    }
    SendEvent(LoaderEventType::FadeInFinish);
    AssetCleanUp();
    if (remainingCleanDelay > 0.0f) co_await engine::WaitForSeconds(remainingCleanDelay);
    engine::SceneManager::LoadScene(EmptySceneName);
    co_await engine::NextFrame();
    if (currentGroup) {
        currentGroup->ToggleEnable(true);
        co_await WaitForAnimation(true);
    }
}

engine::Routine Loader::LoadNewScene() {
    const auto operation = engine::SceneManager::LoadSceneAsync(State().sceneToLoad, engine::LoadSceneMode::Single);
    co_await operation;
    if (State().sceneToLoad == "Book" && _bookCover) {
        engine::Transform* cover = _bookCover->transform();
        tween::Kill(cover);
        tween::LocalMoveY(cover, 0.0f, 0.5f);
    }
}

engine::Routine Loader::PostLoading() {
    auto& state = State();
    if (IsLessonContentScene(state.previousLoadedScene) && !IsLessonContentScene(state.sceneToLoad)) {
        MyCenter::TBMyCenter::LoadMyCenter();
    }
    SendEvent(LoaderEventType::SceneLoaded);
    co_await engine::NextFrame();
    SendEvent(LoaderEventType::ReadyToFadeOut);
    while (!state.canReleaseLoaderCoverScreen) co_await engine::NextFrame();
    if (currentGroup) {
        co_await WaitForAnimation(false);
        if (currentGroup) currentGroup->ToggleEnable(false);
    }
    SetCoverAlpha(1.0f);
    while (_currentAlpha != 0.0f) {
        co_await engine::NextFrame();
        SetCoverAlpha(engine::Mathf::MoveTowards(_currentAlpha, 0.0f, FadeSpeed * engine::Time::deltaTime()));
    }
    SendEvent(LoaderEventType::FadeOutFinish);
    FinishLoad();
}

engine::Routine Loader::AdditiveFlow() {
    auto& state = State();
    const std::string scene = state.sceneToLoad;
    SetCoverAlpha(0.0f);
    SendEvent(LoaderEventType::FadeInStart);
    SendEvent(LoaderEventType::FadeInFinish);
    const auto operation = engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    co_await operation;
    SendEvent(LoaderEventType::SceneLoaded);
    co_await engine::NextFrame();
    SendEvent(LoaderEventType::ReadyToFadeOut);
    while (!state.canReleaseLoaderCoverScreen) co_await engine::NextFrame();
    ToggleInput(true);
    SendEvent(LoaderEventType::FadeOutFinish);
    FinishLoad();
    engine::Debug::Log("Loader: loading " + scene + " finish.");
}

engine::Routine Loader::WhileLoadingFlow() {
    const std::string scene = State().sceneToLoad;
    SendEvent(LoaderEventType::FadeInFinish);
    co_await LoadNewScene();
    co_await PostLoading();
    engine::Debug::Log("Loader: loading " + scene + " finish.");
}

void Loader::FinishLoad() {
    auto& state = State();
    ToggleInput(true);
    state.isLoading = false;
    state.instance = nullptr;
    engine::Destroy(gameObject());
}

}  // namespace TB::QL::Core
