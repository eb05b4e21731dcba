#pragma once

#include "app/activities/ActivityLoader.h"

namespace TB::QL::Lesson {

// Loads a popup activity; nothing beyond the base load.
class PopupLoader : public Core::ActivityLoader {
private:
    ENGINE_DERIVED_FIELDS(Core::ActivityLoader)
};

}  // namespace TB::QL::Lesson
