#pragma once

#include <string>

#include "app/activities/ActivityLoader.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Loads a mini-game's activity into a sector and, when the game takes a character-id list, hands
// it the sector's list.
class MiniGameLoader : public Core::ActivityLoader {
public:
    std::string characterIDList;
    // Not read.
    bool autoReload = false;

    void LoadActivity() override;

private:
    ENGINE_DERIVED_FIELDS(Core::ActivityLoader, characterIDList, autoReload)
};

}  // namespace TB::QL::Lesson
