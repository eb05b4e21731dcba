#include "TBFramework/TBBase/LoadingPopup/UILoadingAnimation.h"

namespace TB::Base::Utilities {

void UILoadingAnimation::FixedUpdate() {
    // The view looks along +z, so the axis towards the viewer is -z.
    if (_circleGroup) _circleGroup->Rotate(engine::Vector3(0.0f, 0.0f, -1.0f), _speed);
}

}  // namespace TB::Base::Utilities
