#pragma once

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The read-aloud step of the first sector of a lesson (after its writing) and of a comprehensive
// lesson: the child hears the sector's character and says it into the microphone
// (ReadCharacterLesson; the sector hands it its character). Time allowed for an attempt: the
// activity's default.
struct ContentReadAloud {
    static nlohmann::ordered_json Step();
};

}  // namespace QuilloraContent
