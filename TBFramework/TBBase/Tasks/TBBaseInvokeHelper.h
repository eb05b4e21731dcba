#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::Base {

// Runs a callback after some seconds of scaled game time or of real time, on a hidden host
// "TBBaseInvokeHelper" kept across scene loads. The handle of a call is its routine.
class TBBaseInvokeHelper : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseInvokeHelper";

    ~TBBaseInvokeHelper() override;

    // The host, made on first use while the app is playing; null otherwise.
    static TBBaseInvokeHelper* Instance();

    // Each answers the handle, or an empty one when there is no host. An empty callback fails
    // when its time comes and the loop logs it.
    static engine::Coroutine Invoke(std::function<void()> method, float waitingTime);
    static engine::Coroutine InvokeRealTime(std::function<void()> method, float waitingTime);
    template <class T>
    static engine::Coroutine Invoke(std::type_identity_t<std::function<void(T)>> method, T parameter, float waitingTime) {
        return Start(BindParameter<T>(std::move(method), std::move(parameter)), waitingTime, false);
    }
    template <class T>
    static engine::Coroutine InvokeRealTime(std::type_identity_t<std::function<void(T)>> method, T parameter,
                                            float waitingTime) {
        return Start(BindParameter<T>(std::move(method), std::move(parameter)), waitingTime, true);
    }

    // An empty handle is ignored. A call that has already run is only taken off the list.
    static void CancelInvoke(const engine::Coroutine& handle);
    // Cancels every recorded call, last first.
    static void CleanInvokes();

    // A routine, not started, that waits delayTime seconds of game time and then calls action.
    static engine::Routine DelayRun(std::function<void()> action, float delayTime);

    // Recorded calls; a call that has run stays until cancelled or cleaned.
    static const std::vector<engine::Coroutine>* Invokes() { return invokes.get(); }

protected:
    void OnDestroy() override;

private:
    template <class T>
    static std::function<void()> BindParameter(std::function<void(T)> method, T parameter) {
        return [method = std::move(method), parameter = std::move(parameter)] { method(parameter); };
    }
    static engine::Coroutine Start(std::function<void()> method, float waitingTime, bool realtime);
    static engine::Routine PendingCall(std::function<void()> method, float waitingTime, bool realtime);

    static TBBaseInvokeHelper* _instance;
    // Made together with the host.
    static std::unique_ptr<std::vector<engine::Coroutine>> invokes;
};

}  // namespace TB::Base
