/*
 * Keeps a list of steps and moves between them, with one current step at a time. A move stops the
 * current step, if there is one, and then starts the target.
 */
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Core::Flow {

std::string& TBAccountFlow::className() {
    static std::string name = "TBAccountFlow";
    // Puts the default name back when static state is reset, since callers can change it through
    // the returned reference.
    static const engine::StaticStateReset reset("TB::Account::Core::Flow::TBAccountFlow::className",
                                                [] { name = "TBAccountFlow"; });
    return name;
}

TBAccountFlow::~TBAccountFlow() = default;

void TBAccountFlow::Append(std::unique_ptr<TBAccountFlowStep> step, StatusHandler handler) {
    if (handler) step->OnComplete.Add(std::move(handler));
    // Copies the listeners present now; one added to the flow later does not reach this step.
    for (const auto& listener : OnScreen.Handlers()) step->OnScreen.Add(listener);
    _steps.push_back(std::move(step));
}

void TBAccountFlow::LogAlreadyRegistered(const char* typeName) {
    TBAccountLogger::Log(className(), std::string("Step ") + typeName + " is already registered.");
}

// True means the move must be abandoned. Callers ask before Stop, so a missing target leaves the
// current step running.
bool TBAccountFlow::RefuseMissing(TBAccountFlowStep* step, const char* typeName) {
    if (step) return false;
    TBAccountLogger::LogError(className(), std::string("No step ") + typeName + " to move to; the current step stays.");
    return true;
}

void TBAccountFlow::MoveToStep(TBAccountFlowStep* step) {
    if (RefuseMissing(step, "(none)")) return;
    if (_currentStep) _currentStep->Stop();
    _previousStep = _currentStep;
    // Set before Start, so a step that moves on while starting finds itself as the current one.
    _currentStep = step;
    _currentStep->Start();
}

// Leaves _previousStep alone: after MoveToStep goes from A to B, moving by type to C still leaves
// A as the previous step.
void TBAccountFlow::MoveByType(TBAccountFlowStep* step, const char* typeName) {
    if (RefuseMissing(step, typeName)) return;
    if (_currentStep) _currentStep->Stop();
    _currentStep = step;
    _currentStep->Start();
}

}  // namespace TB::Account::Core::Flow
