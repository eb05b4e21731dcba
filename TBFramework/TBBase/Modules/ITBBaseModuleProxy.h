#pragma once

#include <string>

namespace TB::Base {

// The module contract. A module reports completion on the bus with OnModuleInitializedEvent /
// OnModuleLaunchedEvent carrying its key, at once or after asynchronous work.
class ITBBaseModuleProxy {
public:
    virtual ~ITBBaseModuleProxy() = default;
    virtual void Initialize() = 0;
    virtual void Launch() = 0;
    virtual std::string GetModuleKey() = 0;
    virtual bool IsModuleOnScreen() = 0;
    virtual bool IsModuleInTheBackground() = 0;
    virtual bool TryMoveModuleToScreen() = 0;
    virtual bool TryMoveModuleToBackground() = 0;
};

}  // namespace TB::Base
