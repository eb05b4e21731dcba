#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL {

// The eye-protection offer of a first start: its voice-over, and a question whether to turn eye
// protection on, on the popup stack. Main thread only.
class AntiBlueRayPopup {
public:
    static constexpr const char* Voice = "QL_VO_BlueRayPopup";
    static constexpr int CameraDepth = 80;

    // `buttonCallback` hears whether the grown-up accepted, `finishCallback` that the popup has
    // closed (after the button callback). `parent` and `closingPosition` say where it sits and
    // where it closes towards.
    static void Display(engine::Transform* parent, const engine::Vector3& closingPosition,
                        std::function<void(bool accepted)> buttonCallback, std::function<void()> finishCallback);
};

}  // namespace TB::QL
