/*
 * Turns the engine's pause and quit callbacks on one persistent object into static events. The
 * events live in State(), apart from the object, so listeners can subscribe before Initialize and
 * stay when the object is destroyed.
 */
#include "app/utils/MonoEventHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Utils {
namespace {

struct Statics {
    MonoEventHelper* instance = nullptr;
    engine::Event<bool> pause;
    engine::Event<> quit;
};

Statics& State() {
    static Statics statics;
    // A reset assigns a fresh Statics, which drops the listeners and forgets the instance.
    static const engine::StaticStateReset reset("TB::QL::Utils::MonoEventHelper", [] { statics = Statics{}; });
    return statics;
}

}  // namespace

void MonoEventHelper::Initialize() {
    if (State().instance) return;
    auto* go = engine::GameObject::Create("MonoEventHelper");
    engine::DontDestroyOnLoad(go);
    State().instance = go->AddComponent<MonoEventHelper>();
}

MonoEventHelper* MonoEventHelper::Instance() { return State().instance; }
engine::Event<bool>& MonoEventHelper::OnApplicationPauseEvent() { return State().pause; }
engine::Event<>& MonoEventHelper::OnApplicationQuitEvent() { return State().quit; }

void MonoEventHelper::OnApplicationPause(bool paused) { State().pause.Invoke(paused); }
void MonoEventHelper::OnApplicationQuit() { State().quit.Invoke(); }

void MonoEventHelper::OnDestroy() {
    // Another helper's end must not clear the registered one; once cleared, Initialize can make a
    // new object.
    if (State().instance == this) State().instance = nullptr;
}

}  // namespace TB::QL::Utils
