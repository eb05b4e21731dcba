/*
 * Narrows automatic rotation to one family of orientations, using the switch values the screen had
 * when the scheme was made. Later changes to the screen's switches do not reach the stored copy.
 */
#include "TBFramework/common/Orientation/TBBaseOrientationSchemeBase.h"

#include "engine/core/Screen.h"

namespace TB::Base {

TBBaseOrientationSchemeBase::TBBaseOrientationSchemeBase()
    : AutoRotatePortrait(engine::Screen::autorotateToPortrait()),
      AutoRotatePortraitUpsideDown(engine::Screen::autorotateToPortraitUpsideDown()),
      AutoRotatePortraitLandscapeLeft(engine::Screen::autorotateToLandscapeLeft()),
      AutoRotatePortraitLandscapeRight(engine::Screen::autorotateToLandscapeRight()) {}

void TBBaseOrientationSchemeBase::UpdateAutoRotationSettings(bool isLandscape, const RotationChangeExtraConfig*) {
    using engine::Screen;
    if (isLandscape) {
        // The new family goes on before the old one goes off, so some orientation stays allowed
        // throughout if at least one landscape switch was stored as true.
        Screen::SetAutorotateToLandscapeLeft(AutoRotatePortraitLandscapeLeft);
        Screen::SetAutorotateToLandscapeRight(AutoRotatePortraitLandscapeRight);
        Screen::SetAutorotateToPortrait(false);
        Screen::SetAutorotateToPortraitUpsideDown(false);
    } else {
        Screen::SetAutorotateToPortrait(AutoRotatePortrait);
        Screen::SetAutorotateToPortraitUpsideDown(AutoRotatePortraitUpsideDown);
        Screen::SetAutorotateToLandscapeLeft(false);
        Screen::SetAutorotateToLandscapeRight(false);
    }
}

}  // namespace TB::Base
