/*
 * Returns a fresh JSON object for one step, holding a ReadCharacterLesson with a TimeOutTime of
 * 4.5.
 */
#include "ContentReadAloud.h"

namespace QuilloraContent {

nlohmann::ordered_json ContentReadAloud::Step() {
    using Json = nlohmann::ordered_json;
    return {{"name", "ReadAloud"},
            {"components", Json::array({{{"type", "ReadCharacterLesson"}, {"fields", {{"TimeOutTime", 4.5}}}}})}};
}

}  // namespace QuilloraContent
