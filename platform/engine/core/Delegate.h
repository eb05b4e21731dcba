#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class Signature>
class Delegate;

// A handler: either an object with a member function, or a callable.
// Two delegates are equal when they were made from the same object and member function, or
// are copies of one callable delegate. A delegate made from an engine object knows it, so a
// handler whose object has been destroyed can be dropped (and is never called).
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& callable) : _callable(std::make_shared<std::function<R(Args...)>>(std::forward<F>(callable))) {}

    // A callable tied to an engine object: dropped once the object is destroyed.
    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Delegate(Object* target, F&& callable) : Delegate(std::forward<F>(callable)) {
        if (target) _anchor = target->GetAnchor();
    }

    template <class Obj, class C>
    static Delegate FromMethod(Obj* object, R (C::*method)(Args...)) {
        return MakeBound<Obj, C, R (C::*)(Args...)>(object, method);
    }
    template <class Obj, class C>
    static Delegate FromMethod(Obj* object, R (C::*method)(Args...) const) {
        return MakeBound<Obj, C, R (C::*)(Args...) const>(object, method);
    }

    explicit operator bool() const { return _thunk != nullptr || _callable != nullptr; }

    // True when the delegate names an object: a bound method, or a callable tied to an engine
    // object. A plain callable has no target to test.
    bool HasTarget() const { return _thunk != nullptr || _anchor != nullptr; }

    // True when the delegate was made from an engine object that no longer exists.
    bool IsTargetDestroyed() const { return _anchor && _anchor->object == nullptr; }

    R operator()(Args... args) const {
        if (_thunk) return _thunk(_object, _method.data(), std::forward<Args>(args)...);
        return (*_callable)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._thunk || b._thunk) {
            return a._thunk == b._thunk && a._object == b._object && a._method == b._method;
        }
        return a._callable == b._callable;
    }

private:
    using Thunk = R (*)(void*, const unsigned char*, Args...);
    static constexpr std::size_t MethodSize = 2 * sizeof(void*);

    // One thunk per class and member-pointer type; with the stored bytes it names the method.
    template <class C, class M>
    static R InvokeBound(void* obj, const unsigned char* bytes, Args... args) {
        M m;
        std::memcpy(&m, bytes, sizeof(M));
        return (static_cast<C*>(obj)->*m)(std::forward<Args>(args)...);
    }

    template <class Obj, class C, class M>
    static Delegate MakeBound(Obj* object, M method) {
        static_assert(sizeof(M) <= MethodSize, "member function pointer too large");
        Delegate d;
        C* self = static_cast<C*>(object);
        d._object = const_cast<void*>(static_cast<const void*>(self));
        std::memcpy(d._method.data(), &method, sizeof(M));
        d._thunk = &InvokeBound<C, M>;
        if constexpr (std::is_base_of_v<Object, Obj>) {
            if (object) d._anchor = static_cast<Object*>(object)->GetAnchor();
        }
        return d;
    }

    void* _object = nullptr;
    std::array<unsigned char, MethodSize> _method{};
    Thunk _thunk = nullptr;
    std::shared_ptr<std::function<R(Args...)>> _callable;
    std::shared_ptr<detail::Anchor> _anchor;
};

// Bind(this, &T::HandleX): a delegate from an object and one of its member functions.
template <class Obj, class C, class R, class... Args>
Delegate<R(Args...)> Bind(Obj* object, R (C::*method)(Args...)) {
    return Delegate<R(Args...)>::FromMethod(object, method);
}
template <class Obj, class C, class R, class... Args>
Delegate<R(Args...)> Bind(Obj* object, R (C::*method)(Args...) const) {
    return Delegate<R(Args...)>::FromMethod(object, method);
}

}  // namespace engine
