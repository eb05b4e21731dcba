#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/diagnostics/DebugCheck.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/threading/MainThread.h"

namespace engine {

// A weak reference to an engine object: tests false once the object has been destroyed.
// Main thread only (checked in debug builds); copies may be carried through other threads.
// Dereferencing an empty reference (-> or *) stops a debug build with a line naming the type;
// test the reference first where its object may have gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) _anchor = static_cast<Object*>(object)->GetAnchor();
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        AssertMainThread("engine::Ref");
        return _anchor && _anchor->object ? static_cast<T*>(_anchor->object) : nullptr;
    }
    T* operator->() const { return Dereference(); }
    T& operator*() const { return *Dereference(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() { _anchor.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Dereference() const {
        T* object = get();
        ENGINE_DCHECK(object != nullptr, "engine::Ref<" + TypeName(typeid(T)) +
                                             "> dereferenced while empty (its object was destroyed or never set); "
                                             "test the reference before using it");
        return object;
    }

    std::shared_ptr<detail::Anchor> _anchor;
};

}  // namespace engine
