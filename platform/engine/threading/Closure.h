#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A move-only `void()` callable for work handed between threads. A callable of up to
// InlineSize bytes that moves without throwing is kept inside the Closure, so posting it
// allocates nothing; a larger one goes to the heap. It may capture move-only values.
//
// Threads: a Closure is a plain value; it is owned by one thread at a time and moved across.
class Closure {
public:
    static constexpr std::size_t InlineSize = 56;

    Closure() noexcept = default;
    Closure(std::nullptr_t) noexcept {}

    // An empty std::function or a null function pointer makes an empty Closure.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Closure> && std::is_invocable_v<std::decay_t<F>&>)
    Closure(F&& callable) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || IsStdFunction<D>::value) {
            if (!callable) return;
        }
        if constexpr (FitsInline<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(callable));
            _ops = &InlineOps<D>;
        } else {
            *reinterpret_cast<D**>(_storage) = new D(std::forward<F>(callable));
            _ops = &HeapOps<D>;
        }
    }

    Closure(Closure&& other) noexcept { TakeFrom(other); }
    Closure& operator=(Closure&& other) noexcept {
        if (this != &other) {
            reset();
            TakeFrom(other);
        }
        return *this;
    }
    Closure(const Closure&) = delete;
    Closure& operator=(const Closure&) = delete;
    ~Closure() { reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    // Calling an empty Closure throws std::bad_function_call.
    void operator()() {
        if (!_ops) throw std::bad_function_call();
        _ops->invoke(_storage);
    }

    // Destroys the callable (and what it captured) now.
    void reset() noexcept {
        if (!_ops) return;
        const Ops* ops = _ops;
        _ops = nullptr;
        ops->destroy(_storage);
    }

    // True when the callable lives inside the Closure (for tests and benchmarks).
    bool IsInline() const noexcept { return _ops && _ops->isInline; }

private:
    struct Ops {
        void (*invoke)(void* storage);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* storage) noexcept;
        bool isInline;
    };

    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class Signature>
    struct IsStdFunction<std::function<Signature>> : std::true_type {};

    template <class D>
    static constexpr bool FitsInline = sizeof(D) <= InlineSize && alignof(D) <= alignof(std::max_align_t) &&
                                       std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops InlineOps{
        [](void* s) { (*static_cast<D*>(s))(); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* s) noexcept { static_cast<D*>(s)->~D(); },
        true,
    };
    template <class D>
    static constexpr Ops HeapOps{
        [](void* s) { (**static_cast<D**>(s))(); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* s) noexcept { delete *static_cast<D**>(s); },
        false,
    };

    void TakeFrom(Closure& other) noexcept {
        if (!other._ops) return;
        other._ops->move(other._storage, _storage);
        _ops = other._ops;
        other._ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char _storage[InlineSize];
    const Ops* _ops = nullptr;
};

}  // namespace engine
