#include "TBFramework/TBBase/Networking/TBWebRequestManager.h"

#include <algorithm>

#include "TBFramework/TBBase/Networking/TBWebRequestInternal.h"
#include "TBFramework/TBBase/Networking/TBWebRequestLogger.h"
#include "engine/text/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

engine::Ref<TBWebRequestManager>& InstanceRef() {
    static engine::Ref<TBWebRequestManager> instance;
    static const engine::StaticStateReset reset("TB::Base::TBWebRequestManager", [] { instance.reset(); });
    return instance;
}

}  // namespace

TBWebRequestManager* TBWebRequestManager::Instance() {
    auto& instance = InstanceRef();
    if (!instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        instance = go->AddComponent<TBWebRequestManager>();
    }
    return instance.get();
}

std::vector<TBWebRequestManager::RunningRequest>::iterator TBWebRequestManager::RunningEntry(
    const TBWebRequestInternal* request) {
    return std::find_if(_pendingRequestsList.begin(), _pendingRequestsList.end(),
                        [request](const RunningRequest& r) { return r.request.get() == request; });
}

TBWebRequestManager::RunningRequest* TBWebRequestManager::FindRunning(const TBWebRequestInternal* request) {
    const auto found = RunningEntry(request);
    return found == _pendingRequestsList.end() ? nullptr : &*found;
}

bool TBWebRequestManager::IsRunning(const TBWebRequestInternal* request) const {
    return const_cast<TBWebRequestManager*>(this)->FindRunning(request) != nullptr;
}

bool TBWebRequestManager::IsWaiting(const TBWebRequestInternal* request) const {
    return std::any_of(_waitingRequestsList.begin(), _waitingRequestsList.end(),
                       [request](const auto& waiting) { return waiting.first.get() == request; });
}

void TBWebRequestManager::StartRequest(std::shared_ptr<TBWebRequestInternal> request, engine::Routine routine) {
    if (!request) return;
    const TBWebRequestInternal* raw = request.get();
    if (FindRunning(raw)) {
        TBWebRequestLogger::LogError(
            ClassName, engine::Format("Already has the same request: {0} in pending requests list.", raw->GetHashCode()));
        return;
    }
    if (RunningRequestsCount() >= ConcurrentRequestsCount) {
        _waitingRequestsList.emplace_back(std::move(request), std::move(routine));
        return;
    }
    // Recorded before the routine's first step, which may already deliver the answer.
    _pendingRequestsList.push_back({request, {}});
    request->OnRequestDone.Add(engine::Delegate<void(const TBWebRequestResponseData&)>(
        this, [this, raw](const TBWebRequestResponseData&) { OnRequestFinished(raw); }));
    const engine::Coroutine handle = StartCoroutine(std::move(routine));
    if (RunningRequest* running = FindRunning(raw)) running->routine = handle;
}

void TBWebRequestManager::OnRequestFinished(const TBWebRequestInternal* request) {
    const auto found = RunningEntry(request);
    if (found == _pendingRequestsList.end()) return;
    _pendingRequestsList.erase(found);
    TryStartNextPendingRequest();
}

void TBWebRequestManager::StopRequest(const TBWebRequestInternal* request) {
    const auto running = RunningEntry(request);
    if (running != _pendingRequestsList.end()) {
        const engine::Coroutine routine = running->routine;
        // Kept alive until its routine is gone: the routine may be the caller.
        const auto keep = running->request;
        _pendingRequestsList.erase(running);
        StopCoroutine(routine);
        TryStartNextPendingRequest();
        return;
    }
    const auto waiting = std::find_if(_waitingRequestsList.begin(), _waitingRequestsList.end(),
                                      [request](const auto& w) { return w.first.get() == request; });
    if (waiting != _waitingRequestsList.end()) _waitingRequestsList.erase(waiting);
}

void TBWebRequestManager::RestartRequest(const TBWebRequestInternal* request, engine::Routine routine) {
    RunningRequest* running = FindRunning(request);
    if (!running) {
        TBWebRequestLogger::LogError(
            ClassName, engine::Format("Not has the request: {0} in pending list.", request ? request->GetHashCode() : 0));
        return;
    }
    // The old routine is the caller, about to end; stopping it makes sure it does.
    StopCoroutine(running->routine);
    const engine::Coroutine handle = StartCoroutine(std::move(routine));
    if ((running = FindRunning(request))) running->routine = handle;
}

void TBWebRequestManager::TryStartNextPendingRequest() {
    if (_waitingRequestsList.empty()) return;
    auto next = std::move(_waitingRequestsList.front());
    _waitingRequestsList.pop_front();
    StartRequest(std::move(next.first), std::move(next.second));
}

}  // namespace TB::Base
