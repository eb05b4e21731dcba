#pragma once

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

namespace TB::Account::Core::Flow {

// The first flow of every run. Its connect step (configuration, eligibility and the stored
// user's refresh) comes with the account screens; until then it completes online at its start.
class TBAccountFlowUnified : public TBAccountFlow {
public:
    static constexpr const char* ClassName = "TBAccountFlowUnified";

    void Initialize() override;
    void Start() override;
};

}  // namespace TB::Account::Core::Flow
