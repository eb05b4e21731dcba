#pragma once

#include <functional>
#include <vector>

#include "app/activities/DelayBehaviour.h"
#include "app/activities/FinishListener.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

namespace TB::QL::Lesson {

// A score shown as a bar that grows to its share with a star riding its end, and stars lit by
// the share reached. It is shown by ShowProgress, never by a chain start. Main thread only.
class RewardScoreBar : public Core::FinishListener {
public:
    static constexpr float GrowDelay = 0.3f;
    static constexpr float CallbackDelay = 0.7f;

    engine::Ref<engine::GameObject> visual;
    engine::Ref<engine::Transform> progressBar;
    engine::Ref<engine::Transform> progressBarStar;
    std::vector<engine::Ref<Core::DelayBehaviour>> stars;

    // `score` in percent (100: full).
    void ShowProgress(float score, std::function<void()> callback);
    void StartInteract(FinishCallback /*callback*/) override {}
    // Star i of n lights when the share reaches (i + 1) / n, less 0.01 so that a full bar lights
    // every star despite rounding.
    static bool StarLit(int index, int count, float share);

protected:
    void OnDestroy() override;

private:
    ENGINE_DERIVED_FIELDS(Core::FinishListener, visual, progressBar, progressBarStar, stars)
};

}  // namespace TB::QL::Lesson
