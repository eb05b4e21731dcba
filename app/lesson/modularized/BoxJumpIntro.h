#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/modularized/IModularizedIntro.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {

// An intro of a modularized lesson: the lesson's characters on a row of boxes that jump one after
// another, then the scene fades over to the lesson and the intro clears itself away. Main thread
// only.
class BoxJumpIntro : public CharacterActivity, public IModularizedIntro {
public:
    static constexpr float JumpSpeed = 0.7f;

    engine::GameObject* visual = nullptr;
    // The box template; it becomes the last box.
    engine::Transform* box = nullptr;
    std::vector<engine::Transform*> boxList;

    void SetCharacters(const std::vector<int>& characterIds) override;

protected:
    void DoStart() override;
    void DoToggleEnable(bool enable) override;

private:
    engine::Routine IntroFlow();

    ENGINE_DERIVED_FIELDS(CharacterActivity, visual, box)
};

}  // namespace TB::QL::Lesson::Modularized
