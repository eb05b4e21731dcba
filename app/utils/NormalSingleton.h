#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/StaticState.h"

namespace TB::QL {

// A plain singleton made on first use with T's parameterless constructor, kept for the process
// (the test fixture's reset drops it). Main thread only.
template <class T>
class NormalSingleton {
public:
    static T& Instance() {
        static const engine::StaticStateReset reset(std::string("NormalSingleton:") + typeid(T).name(),
                                                    [] { _instance.reset(); });
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

protected:
    NormalSingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace TB::QL
