#pragma once

#include "engine/text/EnumNames.h"

namespace engine {

// What a clip or a curve does past its end (and, for a curve, before its start).
enum class WrapMode {
    Default = 0,
    Once = 1,          // plays to its end, then stops and goes back to the start
    Loop = 2,          // starts again at its end
    PingPong = 4,      // plays back and forth
    ClampForever = 8,  // plays to its end and keeps its last pose
};
// By name in content files (a curve's wrap modes).
ENGINE_ENUM_NAMES(WrapMode, Default, Once, Loop, PingPong, ClampForever)

}  // namespace engine
