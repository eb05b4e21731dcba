#pragma once

#include "app/activities/ActivityLoader.h"

namespace TB::QL::Lesson {

// Loads a reading activity and, with an override id, makes it read that character.
class ReadActivityLoader : public Core::ActivityLoader {
public:
    int overrideCharacterID = -1;
    bool useTeachingBoard = true;

    void LoadActivity() override;
    void SetID(int id) { overrideCharacterID = id; }

private:
    ENGINE_DERIVED_FIELDS(Core::ActivityLoader, overrideCharacterID, useTeachingBoard)
};

}  // namespace TB::QL::Lesson
