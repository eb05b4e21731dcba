#pragma once

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

namespace TB::Account::Core::Flow {

// The flow used offline or without a login type: no steps, so the module cannot be opened. At
// its start the module's start screens count as gone.
class TBAccountFlowNone : public TBAccountFlow {
public:
    static constexpr const char* ClassName = "TBAccountFlowNone";

    void Initialize() override;
    void Start() override;
};

}  // namespace TB::Account::Core::Flow
