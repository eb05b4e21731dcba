#pragma once

#include <string>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBHuawei/TBHuawei.h"

namespace TB::Huawei {

// The Huawei module's contract for the framework's module manager: it starts TBHuawei, which
// reports initialised once its texts have loaded.
class TBHuaweiProxy : public Base::ITBBaseModuleProxy {
public:
    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return TBHuawei::ModuleKey; }
    bool IsModuleOnScreen() override { return false; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }
};

}  // namespace TB::Huawei
