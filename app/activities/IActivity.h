#pragma once

#include <functional>
#include <string>

namespace TB::QL::Core {

// One step of play in a lesson, challenge, flow or game: an activity manager links its steps,
// prepares each once, then starts them one after another. Main thread only.
class IActivity {
public:
    // Takes the activity that finished.
    using FinishCallback = std::function<void(IActivity*)>;

    virtual ~IActivity() = default;

    virtual IActivity* PreviousActivity() const = 0;
    virtual void SetPreviousActivity(IActivity* activity) = 0;
    virtual IActivity* NextActivity() const = 0;
    virtual void SetNextActivity(IActivity* activity) = 0;
    virtual void ToggleEnable(bool enable) = 0;
    virtual void InitializeActivity() = 0;
    // `callback` is called exactly when the activity finishes.
    virtual void StartActivity(FinishCallback callback) = 0;
    virtual bool IsMainActivity() const = 0;
    virtual void Skip() = 0;

    // The dotted full name of the activity's class ("TB.QL.Lesson.TriggerActivity"), as log
    // headers and analytics name it.
    static std::string FullTypeName(const IActivity& activity);
    // The class name without namespaces ("TriggerActivity").
    static std::string ShortTypeName(const IActivity& activity);
};

}  // namespace TB::QL::Core
