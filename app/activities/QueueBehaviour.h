#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Hands out one task per start: each in turn once (OneTime), round and round (Circle), at random
// (Random) or the one TaskIndex names (Specific). With callFinishEachTaskEnd it passes control
// on when the task reports; without, it only dispatches and never passes control on.
class QueueBehaviour : public TapInteractListener {
public:
    enum class QueueType { OneTime = 0, Circle = 1, Random = 2, Specific = 3 };

    std::vector<engine::Ref<FinishListener>> TaskList;
    QueueType taskQueueType = QueueType::OneTime;
    bool callFinishEachTaskEnd = true;
    // For Specific, set from outside to choose the task; kept across runs.
    int TaskIndex = 0;

    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;

private:
    void PlayTask(FinishListener* task);

    ENGINE_DERIVED_FIELDS(TapInteractListener, TaskList, taskQueueType, callFinishEachTaskEnd, TaskIndex)
};

ENGINE_ENUM_NAMES(QueueBehaviour::QueueType, OneTime, Circle, Random, Specific)

}  // namespace TB::QL::Core
