#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowNone.h"

#include "TBFramework/TBAccount/TBAccount.h"

namespace TB::Account::Core::Flow {

void TBAccountFlowNone::Initialize() { className() = ClassName; }

void TBAccountFlowNone::Start() {
    if (auto* account = TBAccount::Instance()) account->EventManager().SendOnInitialAccountModuleIsOutOffScreenEvent();
}

}  // namespace TB::Account::Core::Flow
