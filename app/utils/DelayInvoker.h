#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "app/utils/DontCancelList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The app's delayed calls: a callback runs after some seconds of scaled game time unless its
// owner has been destroyed meanwhile, and can be cancelled by its handle. A call without an
// owner always runs. Calls marked dontCancel run on a second host and survive CancelInvoke and
// CancelAllInvokes. Lives on a hidden object "DelayInvoker" kept across scene loads, with its
// second host on the child "DontCancelList". Main thread only.
class DelayInvoker : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "DelayInvoker";

    // Made on first use.
    static DelayInvoker* Instance();
    static DontCancelList* DontCancelInstance();

    static engine::Coroutine Invoke(engine::Component* owner, std::function<void()> callback, float delay,
                                    bool dontCancel = false);
    static engine::Coroutine Invoke(engine::Component* owner, float delay, std::function<void()> callback,
                                    bool dontCancel = false);
    // Callbacks of one to four arguments, given after the callback; they are copied now.
    template <class F, class A1>
        requires std::is_invocable_v<F&, A1&>
    static engine::Coroutine Invoke(engine::Component* owner, float delay, F callback, A1 a1, bool dontCancel = false) {
        return Start(owner, delay, Bind(std::move(callback), std::move(a1)), dontCancel);
    }
    template <class F, class A1, class A2>
        requires std::is_invocable_v<F&, A1&, A2&>
    static engine::Coroutine Invoke(engine::Component* owner, float delay, F callback, A1 a1, A2 a2,
                                    bool dontCancel = false) {
        return Start(owner, delay, Bind(std::move(callback), std::move(a1), std::move(a2)), dontCancel);
    }
    template <class F, class A1, class A2, class A3>
        requires std::is_invocable_v<F&, A1&, A2&, A3&>
    static engine::Coroutine Invoke(engine::Component* owner, float delay, F callback, A1 a1, A2 a2, A3 a3,
                                    bool dontCancel = false) {
        return Start(owner, delay, Bind(std::move(callback), std::move(a1), std::move(a2), std::move(a3)), dontCancel);
    }
    template <class F, class A1, class A2, class A3, class A4>
        requires std::is_invocable_v<F&, A1&, A2&, A3&, A4&>
    static engine::Coroutine Invoke(engine::Component* owner, float delay, F callback, A1 a1, A2 a2, A3 a3, A4 a4,
                                    bool dontCancel = false) {
        return Start(owner, delay,
                     Bind(std::move(callback), std::move(a1), std::move(a2), std::move(a3), std::move(a4)), dontCancel);
    }

    // A missing handle, or one of a dontCancel call or of a call that has run, does nothing.
    static void CancelInvoke(const engine::Coroutine& handle);
    // Every pending call but those marked dontCancel.
    static void CancelAllInvokes();

    ~DelayInvoker() override;

protected:
    void OnDestroy() override;

private:
    template <class F, class... Args>
    static std::function<void()> Bind(F callback, Args... args) {
        return [callback = std::move(callback), ... args = std::move(args)]() mutable { callback(args...); };
    }
    static engine::Coroutine Start(engine::Component* owner, float delay, std::function<void()> callback,
                                   bool dontCancel);

    static DelayInvoker* _instance;
    DontCancelList* _dontCancelList = nullptr;
};
