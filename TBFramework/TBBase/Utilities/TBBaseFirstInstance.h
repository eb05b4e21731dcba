#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/StaticState.h"

namespace TB::Base {

// The first object of T that claimed the place and still exists: how the module proxies keep
// their Instance. A new world (StaticState reset) empties it. Main thread only.
template <class T>
class TBBaseFirstInstance {
public:
    static T* Get() { return Slot(); }
    // Takes the place unless another object holds it.
    static void Claim(T* candidate) {
        if (!Slot()) Slot() = candidate;
    }
    // Gives the place up when `leaving` holds it.
    static void Release(const T* leaving) {
        if (Slot() == leaving) Slot() = nullptr;
    }

private:
    static T*& Slot() {
        static T* current = nullptr;
        static const engine::StaticStateReset reset(std::string("TBBaseFirstInstance/") + typeid(T).name(), [] { current = nullptr; });
        return current;
    }
};

}  // namespace TB::Base
