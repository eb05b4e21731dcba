/*
 * Turns the screen, either directly or by handing the choice to the device.
 */
#include "TBFramework/common/Orientation/TBOrientationHelper.h"

#include "engine/core/Application.h"

namespace TB::Base {

void TBOrientationHelper::ChangeOrientation(engine::ScreenOrientation target) {
    using engine::Screen;
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        // The target is not read on this path, and the switches stay on until something narrows
        // them, as UpdateAutoRotationSettings does.
        Screen::SetAutorotateToPortrait(true);
        Screen::SetAutorotateToPortraitUpsideDown(true);
        Screen::SetAutorotateToLandscapeLeft(true);
        Screen::SetAutorotateToLandscapeRight(true);
        Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
        return;
    }
    Screen::SetOrientation(target);
}

}  // namespace TB::Base
