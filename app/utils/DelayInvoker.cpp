#include "app/utils/DelayInvoker.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

DelayInvoker* instance = nullptr;
DelayInvoker* dontCancelInstance = nullptr;

}  // namespace

DelayInvoker::~DelayInvoker() { OnDestroy(); }  // a world torn down skips OnDestroy

void DelayInvoker::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (dontCancelInstance == this) dontCancelInstance = nullptr;
}

DelayInvoker* DelayInvoker::Instance() {
    static const engine::StaticStateReset reset("TB::QL::DelayInvoker", [] {
        instance = nullptr;
        dontCancelInstance = nullptr;
    });
    if (!instance && engine::Application::isPlaying()) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        instance = go->AddComponent<DelayInvoker>();
        auto* child = engine::GameObject::Create(DontCancelName, go->transform());
        dontCancelInstance = child->AddComponent<DelayInvoker>();
    }
    return instance;
}

DelayInvoker* DelayInvoker::DontCancelInstance() {
    Instance();
    return dontCancelInstance;
}

engine::Coroutine DelayInvoker::Invoke(engine::Component* owner, std::function<void()> callback, float delay,
                                       bool dontCancel) {
    return Start(owner, std::move(callback), delay, dontCancel);
}

engine::Coroutine DelayInvoker::Invoke(engine::Component* owner, float delay, std::function<void()> callback,
                                       bool dontCancel) {
    return Start(owner, std::move(callback), delay, dontCancel);
}

engine::Coroutine DelayInvoker::Start(engine::Component* owner, std::function<void()> callback, float delay,
                                      bool dontCancel) {
    DelayInvoker* host = dontCancel ? DontCancelInstance() : Instance();
    if (!host) return {};
    engine::Component* target = owner ? owner : Instance();
    return host->StartCoroutine(Delayed(engine::Ref<engine::Component>(target), std::move(callback), delay));
}

engine::Routine DelayInvoker::Delayed(engine::Ref<engine::Component> owner, std::function<void()> callback, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (owner && callback) callback();
}

void DelayInvoker::CancelInvoke(const engine::Coroutine& handle) {
    if (instance && handle) instance->StopCoroutine(handle);
}

void DelayInvoker::CancelAllInvokes() {
    if (instance) instance->StopAllCoroutines();
}

}  // namespace TB::QL
