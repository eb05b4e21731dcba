/*
 * Takes a scene through its life along one of two paths picked in Awake: the loader's events, or a
 * coroutine of its own. Both run DoInitialize and then DoStart. The static pointer to the current
 * scene is filled by the base DoInitialize and emptied only by the scene it points to.
 */
#include "app/shell/BaseScene.h"

#include <memory>
#include <typeinfo>

#include "app/data/RuntimeDataManager.h"
#include "app/shell/GameManager.h"
#include "app/shell/Loader.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/TypeName.h"

namespace TB::QL::DataManagement {
namespace {

BaseScene*& Current() {
    static BaseScene* current = nullptr;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::BaseScene", [] { Current() = nullptr; });
    return current;
}

}  // namespace

BaseScene* BaseScene::BaseInstance() { return Current(); }

void BaseScene::TrySkip() {
    BaseScene* scene = Current();
    if (!scene || !scene->_canSkip) return;
    // Cleared before the hook runs, so a TrySkip made from inside DoSkipLogic does nothing.
    scene->_canSkip = false;
    scene->DoSkipLogic();
}

void BaseScene::ClearStaticReference() {
    if (Current() == this) Current() = nullptr;
}

BaseScene::~BaseScene() {
    if (Current() == this) Current() = nullptr;  // a world torn down skips OnDestroy
}

void BaseScene::Awake() {
    if (Core::Loader::IsLoading()) {
        RuntimeDataManager::EditorDirectRunMode = false;
        Core::Loader::AddListener(this);
    } else {
        IsInEditorTest = true;
        StartCoroutine(StartFlow());
    }
}

void BaseScene::OnDestroy() {
    ClearStaticReference();
    Core::Loader::RemoveListener(this);
}

void BaseScene::OnEvent(Core::LoaderEventType type) { OnLoaderEvent(type); }

void BaseScene::OnLoaderEvent(Core::LoaderEventType type) {
    switch (type) {
        case Core::LoaderEventType::FadeInFinish:
            DoEnd();
            // The scene being left stops listening here, or it would also react to the later
            // events, which are meant for its successor.
            Core::Loader::RemoveListener(this);
            break;
        case Core::LoaderEventType::ReadyToFadeOut: {
            // A subclass may call back after the scene is destroyed; the reference then tests
            // false and the loader is left alone.
            engine::Ref<BaseScene> self(this);
            StartCoroutine(DoInitialize([self] {
                if (self) self->ReleaseLoader();
            }));
            break;
        }
        case Core::LoaderEventType::FadeOutFinish: DoStart(); break;
        default: break;
    }
}

void BaseScene::ReleaseLoader() { Core::Loader::ReleaseLoader(); }

engine::Routine BaseScene::DoInitialize(std::function<void()> /*done*/) {
    // Fills an empty slot only: a scene that initialises while another is still current does not
    // replace it.
    if (!Current()) Current() = this;
    QLLogger::Log("BaseScene", engine::ShortTypeName(typeid(*this)) + " initialize.", QLLogger::Type::CachedLog);
    InitializeProgressManager();
    co_await engine::NextFrame();
}

void BaseScene::DoEnd() { QLLogger::Log("BaseScene", engine::ShortTypeName(typeid(*this)) + " end.", QLLogger::Type::CachedLog); }

void BaseScene::InitializeProgressManager() { GameManager::Initialize(true); }

engine::Routine BaseScene::StartFlow() {
    engine::Application::SetTargetFrameRate(60);
    float countdown = 0.5f;
    // Shared: a subclass may call back after this routine has gone with its object.
    auto waiting = std::make_shared<bool>(true);
    auto initialize = DoInitialize([waiting] { *waiting = false; });
    co_await initialize;
    // The half second counts from the end of the DoInitialize routine, not from its start: at 60
    // frames a second about 30 more frames pass, even if the callback came early. Without the
    // callback the loop goes on waiting.
    while (*waiting || countdown > 0.0f) {
        countdown -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    DoStart();
}

}  // namespace TB::QL::DataManagement
