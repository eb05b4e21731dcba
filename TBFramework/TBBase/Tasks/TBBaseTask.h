#pragma once

#include <memory>

#include "TBFramework/TBBase/Tasks/TBBaseTaskManager.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace TB::Base {

// A multi-frame routine run as a task on the TBBaseTaskManager host: its first step comes one
// frame after Start; pause and stop take effect at its next step. Used through shared_ptr; a
// started task goes on (and still raises Finished) when its last pointer is dropped.
class TBBaseTask {
public:
    // True when the task was stopped through Stop, false when its routine ended.
    engine::Event<bool> Finished;

    explicit TBBaseTask(engine::Routine routine, bool autoStart = true);
    ~TBBaseTask();
    TBBaseTask(const TBBaseTask&) = delete;
    TBBaseTask& operator=(const TBBaseTask&) = delete;

    void Start() { task->Start(); }
    void Stop() { task->Stop(); }
    void Pause() { task->Pause(); }
    void Unpause() { task->Unpause(); }
    bool Running() const { return task->Running(); }
    bool Paused() const { return task->Paused(); }

private:
    // Forwards the state's Finished to the task, or to the task's handlers once it is gone.
    struct Relay {
        TBBaseTask* owner = nullptr;
        engine::Event<bool> orphaned;
    };

    std::shared_ptr<TBBaseTaskManager::TBBaseTaskState> task;
    std::shared_ptr<Relay> _relay;
};

}  // namespace TB::Base
