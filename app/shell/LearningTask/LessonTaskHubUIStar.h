#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::LearningTask::UI {

// The board's fan of stars: one per task, StarDegree apart around the middle, filled for the
// finished ones.
class LessonTaskHubUIStar : public engine::Behaviour {
public:
    static constexpr float StarDegree = 28.0f;

    // Set on the template: the first star (also the template of the others), whose child image
    // shows starAssets[0] (empty) or starAssets[1] (filled).
    engine::Ref<engine::GameObject> starPrefab;
    std::vector<std::string> starAssets;
    // The template further stars are made from (a copy of starPrefab when empty).
    std::string copyTemplate;

    void Setup(int total, int finished);
    const std::vector<engine::Ref<engine::GameObject>>& Stars() const { return _stars; }

private:
    std::vector<engine::Ref<engine::GameObject>> _stars;
};

}  // namespace TB::QL::LearningTask::UI
