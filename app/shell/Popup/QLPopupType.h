#pragma once

#include <cstdint>

namespace TB::QL::Common::Popup {

// How a popup comes and goes.
enum class QLPopupType : int32_t { Move = 0, Scale = 1, Immediately = 2 };

}  // namespace TB::QL::Common::Popup
