#pragma once

#include <string>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Base::GenericPopup {

// The component on the root of a popup template.
class TBGenericPopupUI : public engine::Behaviour {
public:
    static constexpr float DefaultCameraDepth = 98.0f;
    static constexpr float MaxCameraDepth = 100.0f;
    static constexpr float PortraitCanvasScalerMatch = 0.25f;

    // true: the right button; false: the left button or the back key.
    engine::Event<bool> OnPopupButtonOneTapped;
    // The tapped link's target.
    engine::Event<std::string> OnHrefTextTapped;

    void SetupPopupAndShow(const Core::TBGenericPopupBaseConfiguration& configuration);
    void Dispose();
};

}  // namespace TB::Base::GenericPopup
