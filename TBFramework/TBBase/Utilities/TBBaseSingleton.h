#pragma once

#include "engine/core/StaticState.h"

namespace TB::Base {

// The one object of a plain framework class, made on first use. It is left alone at process
// exit, when the process-wide state its destructor reaches (the bus, the task host) may already
// be gone; the test fixture's reset destroys it, so every test starts without one.
template <class T>
class TBBaseSingleton {
public:
    static T& Instance() {
        T*& instance = Slot();
        if (!instance) instance = new T();
        return *instance;
    }
    // Null until made.
    static T* Current() { return Slot(); }

private:
    static T*& Slot() {
        static T* instance = nullptr;
        static const engine::StaticStateReset reset(T::ClassName, [] {
            T* doomed = instance;
            instance = nullptr;
            delete doomed;
        });
        return instance;
    }
};

}  // namespace TB::Base
