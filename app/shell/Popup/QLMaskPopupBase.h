#pragma once

#include "app/shell/Popup/QLPopupBase.h"

namespace engine::ui {
class Image;
}

namespace TB::QL::Common::Popup {

// A popup that can carry its own dimming mask: with _includeMask its content comes and goes
// while its mask fades, and the canvas's cover stays out; without it, it is a plain QLPopupBase.
class QLMaskPopupBase : public QLPopupBase {
public:
    // Set on the template.
    engine::Ref<engine::RectTransform> _popupContent;
    engine::Ref<engine::ui::Image> _popupMask;
    bool _includeMask = true;

    void Show(std::function<void()> done) override;
    void Hide(std::function<void()> done) override;

protected:
    void InitializePopupTransform() override;
};

}  // namespace TB::QL::Common::Popup
