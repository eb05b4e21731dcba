/*
 * Runs the base tap object's setup, then resets its taps.
 */
#include "app/minigames/Drawing/DrawingTaskObject.h"

namespace TB::QL::Minigame {

void DrawingTaskObject::DoInitialize() {
    GeneralTapObject::DoInitialize();
    ResetTaps();
}

}  // namespace TB::QL::Minigame
