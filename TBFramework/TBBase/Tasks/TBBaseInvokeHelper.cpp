/*
 * Runs callbacks after a delay as routines on one hidden host object. The public calls meet in
 * Start, which gets the host, starts PendingCall on it and records the handle; CancelInvoke and
 * CleanInvokes work from those handles. The host and the list are static and made together.
 */
#include "TBFramework/TBBase/Tasks/TBBaseInvokeHelper.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

TBBaseInvokeHelper* TBBaseInvokeHelper::_instance = nullptr;
std::unique_ptr<std::vector<engine::Coroutine>> TBBaseInvokeHelper::invokes;

TBBaseInvokeHelper::~TBBaseInvokeHelper() {
    if (_instance == this) _instance = nullptr;  // a world torn down skips OnDestroy
}

// The comparison keeps a host that is going away from clearing the pointer to a newer one.
void TBBaseInvokeHelper::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

TBBaseInvokeHelper* TBBaseInvokeHelper::Instance() {
    static const engine::StaticStateReset reset("TB::Base::TBBaseInvokeHelper", [] {
        _instance = nullptr;
        invokes.reset();
    });
    if (!_instance && engine::Application::isPlaying()) {
        auto* go = engine::GameObject::Create(ClassName);
        _instance = go->AddComponent<TBBaseInvokeHelper>();
        // A new host begins with an empty list, replacing whatever an earlier host had recorded.
        invokes = std::make_unique<std::vector<engine::Coroutine>>();
        engine::DontDestroyOnLoad(go);
    }
    return _instance;
}

engine::Coroutine TBBaseInvokeHelper::Invoke(std::function<void()> method, float waitingTime) {
    return Start(std::move(method), waitingTime, false);
}

engine::Coroutine TBBaseInvokeHelper::InvokeRealTime(std::function<void()> method, float waitingTime) {
    return Start(std::move(method), waitingTime, true);
}

engine::Coroutine TBBaseInvokeHelper::Start(std::function<void()> method, float waitingTime, bool realtime) {
    TBBaseInvokeHelper* host = Instance();
    if (!host) return {};
    auto handle = host->StartCoroutine(PendingCall(std::move(method), waitingTime, realtime));
    // The list exists whenever there is a host, so it needs no null check here.
    if (handle) invokes->push_back(handle);
    return handle;
}

// The callback is taken by value, so it lives in the routine through the wait. At half game speed,
// 2 seconds last 4 real seconds, or 2 with realtime.
engine::Routine TBBaseInvokeHelper::PendingCall(std::function<void()> method, float waitingTime, bool realtime) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(waitingTime);
    } else {
        co_await engine::WaitForSeconds(waitingTime);
    }
    method();
}

void TBBaseInvokeHelper::CancelInvoke(const engine::Coroutine& handle) {
    if (!handle) return;
    // Stopping a routine that has already ended does nothing.
    if (TBBaseInvokeHelper* host = Instance()) host->StopCoroutine(handle);
    if (!invokes) return;
    const auto it = std::find(invokes->begin(), invokes->end(), handle);
    if (it != invokes->end()) invokes->erase(it);
}

void TBBaseInvokeHelper::CleanInvokes() {
    if (!invokes) return;
    // A copy: CancelInvoke takes entries off the list as it goes.
    const auto recorded = *invokes;
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) CancelInvoke(*it);
    if (invokes) invokes->clear();
}

// The handle is not recorded, so CleanInvokes does not reach this routine; whoever starts it must
// also stop it.
engine::Routine TBBaseInvokeHelper::DelayRun(std::function<void()> action, float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    action();
}

}  // namespace TB::Base
