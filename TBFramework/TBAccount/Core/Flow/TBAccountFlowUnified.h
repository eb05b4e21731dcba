#pragma once

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

namespace TB::Account::Core::Flow {

// The first flow of every run: its connect step settles the configuration, the one-click
// eligibility and the stored user's refresh, and the flow completes with the connect result.
class TBAccountFlowUnified : public TBAccountFlow {
public:
    static constexpr const char* ClassName = "TBAccountFlowUnified";

    void Initialize() override;
    void Start() override;

private:
    void StepConnect_OnComplete(int status);
};

}  // namespace TB::Account::Core::Flow
