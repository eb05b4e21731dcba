#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/HeaderIcons.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupBaseConfiguration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {
class Button;
class CanvasScaler;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::Base {
class UIClickableText;
}

namespace TB::Base::GenericPopup {

// The component on the root of a popup template; the template's builder sets its references.
// The popup starts hidden and shows once set up; the back key answers as the left button.
class TBGenericPopupUI : public engine::Behaviour {
public:
    static constexpr float DefaultCameraDepth = 98.0f;
    static constexpr float MaxCameraDepth = 100.0f;
    static constexpr float PortraitCanvasScalerMatch = 0.25f;
    // The shorter side of the screen the fixed-size popup is drawn for at one pixel a unit.
    static constexpr float FixedSizeScreenHeight = 1080.0f;
    static constexpr engine::Vector2 RectBottomCenterAnchor{0.5f, 0.0f};

    struct HeaderIconConfig {
        HeaderIcons IconType = HeaderIcons::None;
        engine::Ref<engine::GameObject> target;  // off in the template
    };

    // true: the right button; false: the left button or the back key.
    engine::Event<bool> OnPopupButtonOneTapped;
    // The tapped link's target.
    engine::Event<std::string> OnHrefTextTapped;

    // Template references.
    engine::Ref<engine::Camera> popupCamera;
    engine::Ref<engine::RectTransform> headerContainer;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<UIClickableText> messageText;
    engine::Ref<engine::ui::Text> leftButtonText;
    engine::Ref<engine::ui::Text> rightButtonText;
    engine::Ref<engine::ui::Text> watermarkText;
    engine::Ref<engine::ui::Button> leftButton;
    engine::Ref<engine::ui::Button> rightButton;
    engine::Color defaultColor;
    engine::Color transparentColor;
    std::vector<HeaderIconConfig> headerIcons;

    void SetupPopupAndShow(const Core::TBGenericPopupBaseConfiguration& configuration);
    void Dispose();

    engine::ui::CanvasScaler* canvasScaler() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AdjustCanvas();
    void FitMessage();
    void HandleOnScreenOrientationChanged(engine::ScreenOrientation orientation);
    void HandleOnLinkClicked(std::string target) { OnHrefTextTapped.Invoke(target); }
    void SetUpHeader(const Core::TBGenericPopupBaseConfiguration& configuration);
    void Unsubscribe();

    engine::Ref<engine::ui::CanvasScaler> _canvasScaler;
    std::optional<float> _rightButtonPairedX;  // the right button's place beside the left one
    bool _subscribed = false;
};

}  // namespace TB::Base::GenericPopup
