#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL {

// Delayed callbacks bound to an owner component: each call is a routine that waits its delay in
// scaled game time and then runs the callback, unless the owner has been destroyed meanwhile.
// Calls run on the hidden object "DelayInvoker" (kept across scene loads), which cancel-all
// stops, or, with dontCancel, on its child "DontCancelList", which nothing general stops. The
// object is also a host on which other code runs routines. Main thread only.
class DelayInvoker : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "DelayInvoker";
    static constexpr const char* DontCancelName = "DontCancelList";

    ~DelayInvoker() override;

    // Made on first use while the app is playing; null otherwise.
    static DelayInvoker* Instance();
    // The component on "DontCancelList".
    static DelayInvoker* DontCancelInstance();

    // No owner: the invoker itself. Answers the routine's handle (empty without a host).
    static engine::Coroutine Invoke(engine::Component* owner, std::function<void()> callback, float delay,
                                    bool dontCancel = false);
    static engine::Coroutine Invoke(engine::Component* owner, float delay, std::function<void()> callback,
                                    bool dontCancel = false);
    // Typed forms: the values are captured when the call is made.
    template <class A>
    static engine::Coroutine Invoke(engine::Component* owner, float delay,
                                    std::type_identity_t<std::function<void(A)>> callback, A a, bool dontCancel = false) {
        return Start(owner, Capture(std::move(callback), std::move(a)), delay, dontCancel);
    }
    template <class A, class B>
    static engine::Coroutine Invoke(engine::Component* owner, float delay,
                                    std::type_identity_t<std::function<void(A, B)>> callback, A a, B b,
                                    bool dontCancel = false) {
        return Start(owner, Capture(std::move(callback), std::move(a), std::move(b)), delay, dontCancel);
    }
    template <class A, class B, class C>
    static engine::Coroutine Invoke(engine::Component* owner, float delay,
                                    std::type_identity_t<std::function<void(A, B, C)>> callback, A a, B b, C c,
                                    bool dontCancel = false) {
        return Start(owner, Capture(std::move(callback), std::move(a), std::move(b), std::move(c)), delay, dontCancel);
    }
    template <class A, class B, class C, class D>
    static engine::Coroutine Invoke(engine::Component* owner, float delay,
                                    std::type_identity_t<std::function<void(A, B, C, D)>> callback, A a, B b, C c, D d,
                                    bool dontCancel = false) {
        return Start(owner, Capture(std::move(callback), std::move(a), std::move(b), std::move(c), std::move(d)), delay,
                     dontCancel);
    }

    // Stops one call running on the invoker's own object (not on "DontCancelList").
    static void CancelInvoke(const engine::Coroutine& handle);
    // Stops every call on the invoker's own object; those on "DontCancelList" go on.
    static void CancelAllInvokes();

protected:
    void OnDestroy() override;

private:
    template <class F, class... Values>
    static std::function<void()> Capture(F callback, Values... values) {
        if (!callback) return {};
        return [callback = std::move(callback), ... values = std::move(values)] { callback(values...); };
    }
    static engine::Coroutine Start(engine::Component* owner, std::function<void()> callback, float delay, bool dontCancel);
    static engine::Routine Delayed(engine::Ref<engine::Component> owner, std::function<void()> callback, float delay);
};

}  // namespace TB::QL
