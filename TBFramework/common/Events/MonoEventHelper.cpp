#include "TBFramework/common/Events/MonoEventHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Utils {
namespace {

engine::Ref<MonoEventHelper>& InstanceRef() {
    static engine::Ref<MonoEventHelper> instance;
    return instance;
}

}  // namespace

MonoEventHelper::MonoEventHandler MonoEventHelper::OnGamePause;
MonoEventHelper::MonoEventHandler MonoEventHelper::OnGameResume;
MonoEventHelper::MonoEventHandler MonoEventHelper::OnGameQuit;
MonoEventHelper::MonoEventHandler MonoEventHelper::OnScreenOrientationChanged;

namespace {
// At load, so that subscribers of a test never reach the next one, used or not.
const engine::StaticStateReset reset("TB::QL::Utils::MonoEventHelper", [] {
    InstanceRef().reset();
    MonoEventHelper::OnGamePause.Clear();
    MonoEventHelper::OnGameResume.Clear();
    MonoEventHelper::OnGameQuit.Clear();
    MonoEventHelper::OnScreenOrientationChanged.Clear();
});
}  // namespace

void MonoEventHelper::Initialize() {
    auto& instance = InstanceRef();
    if (instance) return;
    auto* host = engine::GameObject::Create(ClassName);
    // Kept at once rather than at Start, so a scene load in the same frame cannot take it.
    engine::DontDestroyOnLoad(host);
    instance = host->AddComponent<MonoEventHelper>();
}

MonoEventHelper* MonoEventHelper::Instance() { return InstanceRef().get(); }

void MonoEventHelper::Start() {
    _width = engine::Screen::width();
    _height = engine::Screen::height();
}

void MonoEventHelper::Update() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    OnScreenOrientationChanged.Invoke();
}

void MonoEventHelper::OnApplicationPause(bool paused) { (paused ? OnGamePause : OnGameResume).Invoke(); }

void MonoEventHelper::OnApplicationQuit() { OnGameQuit.Invoke(); }

}  // namespace TB::QL::Utils
