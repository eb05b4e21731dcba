#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL {
class GameSkin;
namespace Core {
class FinishListener;
class QueueBehaviour;
}  // namespace Core
}  // namespace TB::QL

namespace TB::QL::NuboFeeding {

// Nubo's reaction to the food shown: picks the food (the lesson tasks' gift, else at random) and
// points the reaction queue at the reaction wired to that food. Main thread only.
class NuboFoodReaction : public engine::Behaviour {
public:
    struct FoodReaction {
        engine::Ref<engine::GameObject> Food;
        engine::Ref<Core::FinishListener> Reaction;
    };

    int TestRandomIndex = 0;
    engine::Ref<GameSkin> FoodList;
    engine::Ref<Core::QueueBehaviour> ReactionList;
    std::vector<FoodReaction> FoodReactionList;

    void Initialize();
};

// The lesson tasks' feeding.
class NuboFoodReactionLessonTaskVersion : public NuboFoodReaction {};
// The daily tasks' feeding.
class NuboFoodReactionDailyTaskVersion : public NuboFoodReaction {};

}  // namespace TB::QL::NuboFeeding
