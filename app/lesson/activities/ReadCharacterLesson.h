#pragma once

#include "app/activities/Activity.h"
#include "engine/core/Fields.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// The reading activity's settings that its loader gives: the character to read and whether the
// teaching board shows. The reading itself comes with the lesson activities.
class ReadCharacterLesson : public Core::Activity {
public:
    const Character* _myCharacter = nullptr;
    bool useTeachingBoard = true;

protected:
    void Initialize() override {}
    void DoStart() override {}
    void DoToggleEnable(bool) override {}

private:
    ENGINE_DERIVED_FIELDS(Core::Activity, useTeachingBoard)
};

}  // namespace TB::QL::Lesson
