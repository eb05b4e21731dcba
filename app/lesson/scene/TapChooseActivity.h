#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/activities/TapCollider.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Choose the right card: a wrong one shakes with the wrong feedback, the first right one ends the
// activity (with the correct feedback and the big reward unless playReward is off).
class TapChooseActivity : public CharacterActivity {
public:
    // The x of the three card places, left to right.
    static constexpr float ChoiceSpacing = 4.2f;

    bool playReward = true;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableWhenPlaying;
    std::vector<engine::Ref<TapCollider>> tapColliders;

    bool IsPlayedReward() const { return isPlayedReward; }
    // Deals the visuals of the first three colliders over the three places in random order.
    void RandomChoicePosition();

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;

private:
    void OnChoice(bool correct);
    void FinishChoosing();

    bool isPlayedReward = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, playReward, objectsToEnableWhenPlaying, tapColliders)
};

}  // namespace TB::QL::Lesson
