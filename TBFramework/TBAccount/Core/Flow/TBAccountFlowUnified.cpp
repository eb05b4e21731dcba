/*
 * Runs a single connect step and turns its status into the flow's own result: Online completes the
 * flow with true, and any other status completes it with false.
 */
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowUnified.h"

#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepConnect.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"

namespace TB::Account::Core::Flow {

void TBAccountFlowUnified::Initialize() {
    className() = ClassName;
    RegisterStep<Unified::TBAccountFlowStepConnect>([this](int status) { StepConnect_OnComplete(status); });
    TBAccountLogger::Log(ClassName, "Initialized");
}

void TBAccountFlowUnified::Start() {
    TBAccountLogger::Log(ClassName, "Starting");
    MoveToStep<Unified::TBAccountFlowStepConnect>();
}

void TBAccountFlowUnified::StepConnect_OnComplete(int status) {
    const bool online = status == static_cast<int>(Unified::TBAccountFlowStepConnect::Status::Online);
    // No further step is moved to, so the handler stops the step itself, and does so before
    // listeners hear the result.
    if (CurrentStep()) CurrentStep()->Stop();
    TBAccountLogger::Log(ClassName, online ? "Completed: Online" : "Completed: Offline");
    RaiseOnComplete(online);
}

}  // namespace TB::Account::Core::Flow
