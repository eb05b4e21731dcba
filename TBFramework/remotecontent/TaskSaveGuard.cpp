/*
 * Holds one component in a function-local reference: Instantiate fills it and Current reads it.
 * Destroying that component or resetting the static state empties it, after which Instantiate can
 * build a new one.
 */
#include "TBFramework/remotecontent/TaskSaveGuard.h"

#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::Common::RemoteContent {
namespace {

engine::Ref<TaskSaveGuard>& InstanceRef() {
    static engine::Ref<TaskSaveGuard> instance;
    static const engine::StaticStateReset reset("TB::Common::RemoteContent::TaskSaveGuard", [] { instance.reset(); });
    return instance;
}

}  // namespace

void TaskSaveGuard::Instantiate() {
    auto& instance = InstanceRef();
    if (instance) return;
    auto* go = engine::GameObject::Create("TaskSaveGuard");
    engine::DontDestroyOnLoad(go);
    instance = go->AddComponent<TaskSaveGuard>();
}

TaskSaveGuard* TaskSaveGuard::Current() { return InstanceRef().get(); }

void TaskSaveGuard::OnApplicationQuit() { TBRemoteContentManager::KillAllTasks(); }

// Clears the reference only while it still points at this component, so destroying another
// instance leaves the registered one in place.
void TaskSaveGuard::OnDestroy() {
    if (InstanceRef().get() == this) InstanceRef().reset();
}

}  // namespace TB::Common::RemoteContent
