#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowUnified.h"

namespace TB::Account::Core::Flow {

void TBAccountFlowUnified::Initialize() { className() = ClassName; }

void TBAccountFlowUnified::Start() { RaiseOnComplete(true); }

}  // namespace TB::Account::Core::Flow
