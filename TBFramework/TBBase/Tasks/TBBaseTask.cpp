#include "TBFramework/TBBase/Tasks/TBBaseTask.h"

#include <utility>

namespace TB::Base {

TBBaseTask::TBBaseTask(engine::Routine routine, bool autoStart)
    : task(TBBaseTaskManager::CreateTask(std::move(routine))), _relay(std::make_shared<Relay>()) {
    _relay->owner = this;
    task->Finished.Add([relay = _relay](bool stopped) {
        if (relay->owner) {
            relay->owner->Finished.Invoke(stopped);
        } else {
            relay->orphaned.Invoke(stopped);
        }
    });
    if (autoStart) Start();
}

TBBaseTask::~TBBaseTask() {
    // The routine may still run: its listeners keep hearing how it ended.
    _relay->owner = nullptr;
    _relay->orphaned = std::move(Finished);
}

}  // namespace TB::Base
