#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// One decoration placed on a cake: its shape and where it sits on the cake.
struct DecorationInstance {
    int32_t decorationShapeType = 0;
    engine::Vector3 decorationlocalPosition;
    engine::Vector3 decorationlocalScale;
    int32_t sortingOrder = 0;
};
ENGINE_JSON_RECORD(DecorationInstance, decorationShapeType, decorationlocalPosition, decorationlocalScale, sortingOrder)

}  // namespace TB::QL::Core

namespace TB::QL::Lesson::Practise {

// The shared record of the decorations a cake got, read back by the cakes of later games of the
// same run. Shared by name between the templates of a practice lesson, for the run only, never
// saved. Main thread only.
class DecorationInstanceAsset {
public:
    std::vector<Core::DecorationInstance> decorations;

    static DecorationInstanceAsset& Find(const std::string& name);
    static void Reset();
};

}  // namespace TB::QL::Lesson::Practise
