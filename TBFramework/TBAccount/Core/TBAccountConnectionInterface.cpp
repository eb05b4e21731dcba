#include "TBFramework/TBAccount/Core/TBAccountConnectionInterface.h"

#include <memory>

#include "engine/core/StaticState.h"

namespace TB::Account::Core {

TBAccountConnectionInterface& TBAccountConnectionInterface::Instance() {
    // Never destroyed at exit: the connection manager may still hold it then. Resets between runs replace it.
    static auto* instance = new std::unique_ptr<TBAccountConnectionInterface>();
    static const engine::StaticStateReset reset("TB::Account::Core::TBAccountConnectionInterface", [] { instance->reset(); });
    if (!*instance) *instance = std::make_unique<TBAccountConnectionInterface>();
    return **instance;
}

}  // namespace TB::Account::Core
