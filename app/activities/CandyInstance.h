#pragma once

#include "engine/math/Color.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// A candy's look, kept as scene data; no logic reads it.
struct CandyInstance {
    engine::Color candyColor = engine::Color::white();
    int sortingOrder = 0;
};
ENGINE_JSON_RECORD(CandyInstance, candyColor, sortingOrder)

}  // namespace TB::QL::Core
