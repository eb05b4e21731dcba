/*
 * Runs delayed callbacks as coroutines on one of two hosts. The Invoke forms lead to Start, which
 * picks the host, ties the callback to its owner and returns the handle. Both cancel methods
 * address only the invoker, so the choice of host alone decides whether a call can be cancelled.
 */
#include "app/utils/DelayInvoker.h"

#include "TBFramework/TBBase/Tasks/TBBaseInvokeHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

DelayInvoker* DelayInvoker::_instance = nullptr;

DelayInvoker::~DelayInvoker() {
    if (_instance == this) _instance = nullptr;  // a world torn down skips OnDestroy
}

void DelayInvoker::OnDestroy() {
    // The comparison keeps a dying object from clearing the pointer to another instance.
    if (_instance == this) _instance = nullptr;
}

DelayInvoker* DelayInvoker::Instance() {
    // Registered once, on the first call; the reset clears only the pointer.
    static const engine::StaticStateReset reset("DelayInvoker", [] { _instance = nullptr; });
    if (!_instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        _instance = go->AddComponent<DelayInvoker>();
        auto* child = engine::GameObject::Create("DontCancelList", go->transform());
        _instance->_dontCancelList = child->AddComponent<DontCancelList>();
    }
    return _instance;
}

DontCancelList* DelayInvoker::DontCancelInstance() { return Instance()->_dontCancelList; }

engine::Coroutine DelayInvoker::Invoke(engine::Component* owner, std::function<void()> callback, float delay,
                                       bool dontCancel) {
    return Start(owner, delay, std::move(callback), dontCancel);
}

engine::Coroutine DelayInvoker::Invoke(engine::Component* owner, float delay, std::function<void()> callback,
                                       bool dontCancel) {
    return Start(owner, delay, std::move(callback), dontCancel);
}

engine::Coroutine DelayInvoker::Start(engine::Component* owner, float delay, std::function<void()> callback,
                                      bool dontCancel) {
    DelayInvoker* invoker = Instance();
    engine::Component* host = dontCancel ? static_cast<engine::Component*>(invoker->_dontCancelList) : invoker;
    // A call without an owner belongs to the invoker: it runs. An owner on its way out stays the
    // owner, so the call goes with it.
    if (!owner) owner = invoker;
    // The coroutine runs on the host, not on the owner, so the owner's end doesn't stop the wait:
    // the delay runs out and the callback is skipped.
    engine::Ref<engine::Component> alive(owner);
    return host->StartCoroutine(TB::Base::TBBaseInvokeHelper::DelayRun(
        [alive, callback = std::move(callback)] {
            if (alive && callback) callback();
        },
        delay));
}

void DelayInvoker::CancelInvoke(const engine::Coroutine& handle) {
    // Testing the handle first avoids making the invoker just to cancel nothing.
    if (handle) Instance()->StopCoroutine(handle);
}

void DelayInvoker::CancelAllInvokes() { Instance()->StopAllCoroutines(); }
