/*
 * Changes scenes as a state machine spread over frames. LoadScene records the target in static
 * fields, since no Loader object need exist yet, and adds the loader scene. Start plays the
 * covering animation, whose OnAnimatedIn call opens the part driven by Update: one step at most
 * per frame, and none while loadingOperation runs. OnAnimatedOut ends the sequence and accepts
 * requests again.
 */
#include "TBFramework/common/Loader.h"

#include "TBFramework/common/Utilities/EngineLoader.h"
#include "TBFramework/common/LoaderAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {

engine::Event<Loader*> Loader::OnStartLoadSequence;
engine::Event<Loader*> Loader::OnLoadAnimationInComplete;
engine::Event<Loader*> Loader::OnLoadAdditionalScenes;
engine::Event<Loader*> Loader::OnLoadSequenceComplete;
engine::Event<Loader*> Loader::OnLoadAnimationOutComplete;
bool Loader::useASync = true;
engine::AsyncOperation Loader::loadingOperation;
Loader::ExternalLoadCompleteCheck Loader::externalLoadCompleteCheck;
std::string Loader::loadingSceneName = "loader";
std::string Loader::nextScene;
bool Loader::loading = false;

void Loader::RegisterReset() {
    // A function-local static is constructed once, so calling this on each LoadScene registers a
    // single reset.
    static const engine::StaticStateReset reset("TBCommon::Loader", [] {
        OnStartLoadSequence.Clear();
        OnLoadAnimationInComplete.Clear();
        OnLoadAdditionalScenes.Clear();
        OnLoadSequenceComplete.Clear();
        OnLoadAnimationOutComplete.Clear();
        useASync = true;
        loadingOperation = {};
        externalLoadCompleteCheck = {};
        loadingSceneName = "loader";
        nextScene.clear();
        loading = false;
    });
}

void Loader::LoadScene(const std::string& sceneName) {
    RegisterReset();
    // Checked before nextScene is written, so an ignored request cannot redirect the load under
    // way.
    if (loading) return;
    nextScene = sceneName;
    loading = true;
    if (!useASync) {
        EngineLoader::LoadLevelAdditive(loadingSceneName);
    } else if (!IsLoadRunning()) {
        loadingOperation = EngineLoader::LoadLevelAdditiveAsync(loadingSceneName);
    }
}

void Loader::Start() {
    engine::Debug::Log("Start loader");
    OnStartLoadSequence.Invoke(this);
    // The loads of "empty" and of the target replace the loader scene too; without this the object
    // would go with it and Update would never finish the sequence.
    engine::DontDestroyOnLoad(gameObject());
    _state = State::AnimatingIn;
    if (auto* animation = GetComponent<LoaderAnimation>()) {
        animation->SetPlaySpeed(1.0f);
        animation->PlayFromStart();
    }
}

void Loader::SetAnimationSpeed(float speed) {
    if (auto* animation = GetComponent<LoaderAnimation>()) animation->SetPlaySpeed(speed);
}

void Loader::OnAnimatedIn() {
    // Holds the animation while the screen is covered; Update sets the speed back to 1 to uncover
    // it.
    SetAnimationSpeed(0.0f);
    _state = State::LoadingEmpty;
    OnLoadAnimationInComplete.Invoke(this);
    EngineLoader::LoadLevel("empty");
}

void Loader::OnAnimatedOut() {
    // Cleared before the event, so a handler may call LoadScene for a further scene and have it
    // accepted.
    loading = false;
    OnLoadAnimationOutComplete.Invoke(this);
    engine::Destroy(gameObject());
}

void Loader::Update() {
    switch (_state) {
        case State::LoadingEmpty:
            if (IsLoadRunning()) return;
            _state = State::LoadingScene;
            if (useASync) {
                loadingOperation = EngineLoader::LoadLevelAsync(nextScene);
            } else {
                EngineLoader::LoadLevel(nextScene);
            }
            break;
        case State::LoadingScene:
            if (IsLoadRunning()) return;
            // The state moves on before the handlers run. A handler that stores its own load in
            // loadingOperation makes the next Update wait for it; otherwise the finished operation
            // lets the next frame go on.
            _state = State::LoadingAdditional;
            OnLoadAdditionalScenes.Invoke(this);
            break;
        case State::LoadingAdditional:
            if (IsLoadRunning()) return;
            _state = State::AnimatingOut;
            SetAnimationSpeed(1.0f);
            OnLoadSequenceComplete.Invoke(this);
            break;
        default:
            break;
    }
}

}  // namespace TBCommon
