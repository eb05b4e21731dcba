#pragma once

#include "engine/math/Color.h"

namespace TB::Base::UI {

// The faces of a popup's two choices, one style for the framework's popups and the app's: the
// choice that goes on, and the safe one that declines or backs out. Both are dark enough for
// the buttons' white labels.
struct TBBasePopupButtonColors {
    static constexpr engine::Color Confirm{0.16f, 0.55f, 0.3f, 1.0f};
    static constexpr engine::Color Cancel{0.45f, 0.5f, 0.58f, 1.0f};
};

}  // namespace TB::Base::UI
