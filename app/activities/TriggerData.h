#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// A point of a traced path (in percent, 0 to 100) and the objects switched on and off when the
// tracing passes it.
struct TriggerData {
    std::string TriggerName;
    bool IsTriggered = false;
    double TriggerValue = 0.0;
    std::vector<engine::Ref<engine::GameObject>> ToEnable;
    std::vector<engine::Ref<engine::GameObject>> ToDisable;
};
ENGINE_JSON_RECORD(TriggerData, TriggerName, IsTriggered, TriggerValue, ToEnable, ToDisable)

}  // namespace TB::QL::Core
