#pragma once

#include "engine/core/Screen.h"

namespace TB::Base {

class TBOrientationHelper {
public:
    // On iOS the device is left to turn by itself (all four switches on, automatic rotation);
    // elsewhere the screen is set to the target.
    static void ChangeOrientation(engine::ScreenOrientation target);
};

}  // namespace TB::Base
