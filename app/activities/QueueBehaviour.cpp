/*
 * Chooses an entry of TaskList at each start and gives it to PlayTask, which starts it and handles
 * its report. TaskIndex is the state carried between starts: the in-order modes move it, Random
 * ignores it and Specific only reads it.
 */
#include "app/activities/QueueBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void QueueBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    for (const auto& task : TaskList)
        if (auto* listener = task.get()) listener->DoInitialize();
    // Initialising again sends the other modes back to the first entry.
    if (taskQueueType != QueueType::Specific) TaskIndex = 0;
}

void QueueBehaviour::PlayTask(FinishListener* task) {
    // An empty entry counts as a task that ended at once.
    if (!task) {
        if (callFinishEachTaskEnd) DoMyInteractFinish();
        return;
    }
    // The report may come much later, so the callback tests a Ref and drops the report if this
    // object is gone.
    engine::Ref<QueueBehaviour> self(this);
    task->StartInteract([self](FinishListener*) {
        if (self && self->callFinishEachTaskEnd) self->DoMyInteractFinish();
    });
}

void QueueBehaviour::DoTapBehaviour() {
    const int count = static_cast<int>(TaskList.size());
    switch (taskQueueType) {
        case QueueType::OneTime:
            if (TaskIndex >= 0 && TaskIndex < count) {
                // The index moves before the task starts, so a start made from inside the task
                // gets the next entry. With three entries the fourth start finds index 3 and just
                // passes control on.
                FinishListener* task = TaskList[TaskIndex++].get();
                PlayTask(task);
            } else {
                DoMyInteractFinish();
            }
            break;
        case QueueType::Circle:
            if (count == 0) return;  // a dispatcher without tasks leaves its starter waiting
            if (TaskIndex < 0 || TaskIndex >= count) TaskIndex = 0;
            {
                FinishListener* task = TaskList[TaskIndex].get();
                TaskIndex = (TaskIndex + 1) % count;
                PlayTask(task);
            }
            break;
        case QueueType::Random:
            if (count == 0) {
                // Nothing to draw from: go on as an empty entry would.
                engine::Debug::LogWarning("QueueBehaviour: no task to draw on " + gameObject()->name());
                PlayTask(nullptr);
                return;
            }
            PlayTask(TaskList[engine::Random::Range(0, count)].get());
            break;
        case QueueType::Specific:
            if (TaskIndex >= 0 && TaskIndex < count) {
                PlayTask(TaskList[TaskIndex].get());
            } else {
                DoMyInteractFinish();
            }
            break;
    }
}

}  // namespace TB::QL::Core
