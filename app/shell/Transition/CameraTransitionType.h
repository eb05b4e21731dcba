/*
 * Numbers the kinds of view transition; None marks a template without one set.
 */
#pragma once

#include <cstdint>

namespace TB::QL::Common {

enum class CameraTransitionType : int32_t { ZoomIn = 0, Fade = 1, None = 2 };

}  // namespace TB::QL::Common
