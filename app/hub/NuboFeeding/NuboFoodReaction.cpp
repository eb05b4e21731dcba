/*
 * Initialize settles the food once per visit and turns it into a place in the reaction queue. It
 * must run after the skin, the pairs and the queue are filled, and before the queue plays.
 */
#include "app/hub/NuboFeeding/NuboFoodReaction.h"

#include <algorithm>

#include "app/activities/QueueBehaviour.h"
#include "app/activities/TapInteractListener.h"
#include "app/minigames/GameSkin.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::NuboFeeding {

void NuboFoodReaction::Initialize() {
    if (!FoodList) return;
    int index = LearningTask::LessonTask::NuboGiftIndex;
    if (index >= 0) {
        // A gift is used once: clearing the index lets the next feeding draw at random unless a
        // new gift is set.
        LearningTask::LessonTask::NuboGiftIndex = -1;
    } else {
        index = engine::Random::Range(0, std::max(FoodList->ViewCount(), 1));
    }
    FoodList->SetView(index, 0);
    FoodList->refreshOnAwake = false;
    // The pair is looked up by the view really shown, not by the index. A failed lookup leaves the
    // queue's index and type as they were.
    engine::GameObject* shown = FoodList->CurrentView();
    if (!shown) return;
    const auto found = std::find_if(FoodReactionList.begin(), FoodReactionList.end(),
                                    [shown](const FoodReaction& entry) { return entry.Food.get() == shown; });
    if (found == FoodReactionList.end() || !found->Reaction || !dynamic_cast<Core::TapInteractListener*>(found->Reaction.get())) {
        engine::Debug::LogError("食物类型" + shown->name() + "没有配置对应的反应动作!");
        return;
    }
    if (!ReactionList) return;
    const auto& tasks = ReactionList->TaskList;
    const auto position = std::find_if(tasks.begin(), tasks.end(), [&](const auto& task) { return task.get() == found->Reaction.get(); });
    if (position == tasks.end()) {
        engine::Debug::LogError("反应列表" + ReactionList->gameObject()->name() + "未找到对应行为:" + found->Reaction->gameObject()->name());
        return;
    }
    // The carrot, third in the list, gives 2; the Specific type makes the queue use that index.
    ReactionList->TaskIndex = static_cast<int>(position - tasks.begin());
    ReactionList->taskQueueType = Core::QueueBehaviour::QueueType::Specific;
}

}  // namespace TB::QL::NuboFeeding
