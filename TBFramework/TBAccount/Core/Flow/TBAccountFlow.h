#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowStep.h"
#include "engine/core/Event.h"

namespace TB::Account::Core::Flow {

// The machinery of one account journey: its registry of steps (at most one object per step
// type, in registration order) and the moves between them. The concrete flow maps each step's
// status to the next step in the handler it registers the step with. A move to no step (a
// type the flow has not registered) is refused with an error log and the current step keeps
// running, so the flow is never left without one. Main thread only.
class TBAccountFlow : public ITBAccountInitializable {
public:
    using StatusHandler = std::function<void(int)>;

    // The log tag of the registry's messages, one for all flows; some flows set their own name.
    static std::string& className();

    engine::Event<bool> OnComplete;  // isOnline
    engine::Event<bool> OnScreen;

    ~TBAccountFlow() override;

    void Initialize() override = 0;
    virtual void Start() = 0;

    const std::vector<std::unique_ptr<TBAccountFlowStep>>& Steps() const { return _steps; }
    TBAccountFlowStep* CurrentStep() const { return _currentStep; }
    TBAccountFlowStep* PreviousStep() const { return _previousStep; }

protected:
    void RaiseOnComplete(bool isOnline) { OnComplete.Invoke(isOnline); }

    // A new T with the handler on its completion and the flow's present on-screen listeners on
    // its own; the step already there (logged, the new handler dropped) when one is a T.
    template <class T>
    T* RegisterStep(StatusHandler handler) {
        if (auto* existing = GetStep<T>()) {
            LogAlreadyRegistered(T::ClassName);
            return existing;
        }
        auto step = std::make_unique<T>();
        T* raw = step.get();
        Append(std::move(step), std::move(handler));
        return raw;
    }

    // The first registered step that is a T (a derived type counts), or none.
    template <class T>
    T* GetStep() const {
        for (const auto& step : _steps)
            if (auto* found = dynamic_cast<T*>(step.get())) return found;
        return nullptr;
    }

    // Stops the current step, remembers it as the previous one, and starts `step`.
    void MoveToStep(TBAccountFlowStep* step);
    // Stops the current step and starts the registered T; the previous step stays as it was.
    template <class T>
    void MoveToStep() {
        MoveByType(GetStep<T>(), T::ClassName);
    }

    // The previous step is exactly a T (a derived type does not count).
    template <class T>
    bool IsPreviousStep() const {
        return _previousStep && typeid(*_previousStep) == typeid(T);
    }

private:
    void Append(std::unique_ptr<TBAccountFlowStep> step, StatusHandler handler);
    void MoveByType(TBAccountFlowStep* step, const char* typeName);
    bool RefuseMissing(TBAccountFlowStep* step, const char* typeName);
    static void LogAlreadyRegistered(const char* typeName);

    std::vector<std::unique_ptr<TBAccountFlowStep>> _steps;
    TBAccountFlowStep* _currentStep = nullptr;
    TBAccountFlowStep* _previousStep = nullptr;
};

}  // namespace TB::Account::Core::Flow
