#pragma once

#include <memory>

#include "engine/core/StaticState.h"

namespace TB::Base {

// The one object of a facade class, made on first use; the test fixture's reset drops it, so
// every test starts without a proxy.
template <class Facade>
Facade& TBBaseFacadeInstance() {
    static std::unique_ptr<Facade> instance;
    static const engine::StaticStateReset reset(Facade::ClassName, [] { instance.reset(); });
    if (!instance) instance = std::make_unique<Facade>();
    return *instance;
}

}  // namespace TB::Base
