#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "app/data/Character.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// The base of lesson activities: an activity that keeps what its sector hands it. The hooks do
// nothing here, so subclasses may call them unconditionally. Main thread only.
class CharacterActivity : public Core::Activity, public ICharacterActivity {
public:
    std::vector<Character> characterGroup;
    Character character;
    engine::Ref<LessonUtilsHolder> utilsHolder;

    void SetCharacter(const Character& value) override { character = value; }
    void SetCharacterGroup(const std::vector<Character>& characters) final { characterGroup = characters; }
    void SetUtils(LessonUtilsHolder* holder) override { utilsHolder = holder; }

protected:
    void Initialize() override {}
    void DoStart() override {}
    void DoToggleEnable(bool /*enable*/) override {}

private:
    ENGINE_DERIVED_FIELDS(Core::Activity)
};

}  // namespace TB::QL::Lesson
