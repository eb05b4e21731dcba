#pragma once

#include <vector>

#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Lesson {

// An intro made of tween animations: it plays them all and finishes when the first of them, in
// hierarchy order, completes; the others are not waited for. Going away kills them.
class IntroCutScene : public CharacterActivity {
protected:
    void Initialize() override;
    void DoStart() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<tween::TweenAnimation>> _animations;

    ENGINE_DERIVED_FIELDS(CharacterActivity)
};

}  // namespace TB::QL::Lesson
