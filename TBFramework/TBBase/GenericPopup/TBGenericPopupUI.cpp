/*
 * Fills a popup template from a configuration and reports button taps, link taps and the back key
 * through its events. Awake finds the canvas scaler, subscribes to orientation changes and hides
 * the popup; SetupPopupAndShow then fills the parts and activates it. Orientation changes only
 * readjust the canvas. The component never closes itself: its owner listens to the events and
 * calls Dispose. Parts are checked for null before use, so a replacement template may leave some
 * out.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"

#include <algorithm>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupCustomConfiguration.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::Base::GenericPopup {

engine::ui::CanvasScaler* TBGenericPopupUI::canvasScaler() const { return _canvasScaler.get(); }

void TBGenericPopupUI::Awake() {
    // The true includes inactive children in the search.
    _canvasScaler = GetComponentInChildren<engine::ui::CanvasScaler>(true);
    TBBaseOrientationController::Instance().OnScreenOrientationChanged.Add(
        engine::Bind(this, &TBGenericPopupUI::HandleOnScreenOrientationChanged));
    _subscribed = true;
    gameObject()->SetActive(false);
}

// Both Dispose and OnDestroy come here, and the flag turns the second call into a no-op. Current
// is used so that teardown copes with a controller that is already gone.
void TBGenericPopupUI::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (auto* controller = TBBaseOrientationController::Current())
        controller->OnScreenOrientationChanged.Remove(engine::Bind(this, &TBGenericPopupUI::HandleOnScreenOrientationChanged));
}

void TBGenericPopupUI::OnDestroy() { Unsubscribe(); }

void TBGenericPopupUI::HandleOnScreenOrientationChanged(engine::ScreenOrientation) { AdjustCanvas(); }

void TBGenericPopupUI::AdjustCanvas() {
    if (!_canvasScaler) return;
    // A square screen counts as landscape and so matches by height.
    const bool portrait = engine::Screen::width() < engine::Screen::height();
    _canvasScaler->SetMatchWidthOrHeight(portrait ? PortraitCanvasScalerMatch : 1.0f);
    // The fixed-size popup keeps its pixels on a full-size screen, and shrinks with a smaller one
    // rather than hang its header picture past the screen's top.
    if (_canvasScaler->uiScaleMode() == engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize) {
        const float shorter = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
        // Never enlarges: a shorter side of half FixedSizeScreenHeight gives a scale of 0.5, while
        // twice that height still gives 1.
        _canvasScaler->SetScaleFactor(std::min(1.0f, shorter / FixedSizeScreenHeight));
    }
}

void TBGenericPopupUI::FitMessage() {
    // A message too tall for its box (a long one, or a size asked for a bigger screen) is set
    // smaller until the whole of it shows: a cut sentence could hide the links a parent must read.
    constexpr int SmallestFontSize = 12;
    const float room = messageText->rectTransform()->rect().height;
    // A box without height gives no measure to fit to, and every text would be shrunk to the
    // minimum.
    if (room <= 0.0f) return;
    // The step is a twelfth of the size, at least 1: from 40 it goes to 37, 34, 32 and so on,
    // measuring again each time. The half unit absorbs rounding. It stops at 12 even if the text
    // is still too tall, and a size already at or below 12 is left alone.
    for (int size = messageText->fontSize(); size > SmallestFontSize && messageText->preferredHeight() > room + 0.5f;) {
        size = std::max(SmallestFontSize, size - std::max(1, size / 12));
        messageText->SetFontSize(size);
    }
}

// Call it once per instance. Listeners are added and not replaced, so after a second call one tap
// would be reported twice.
void TBGenericPopupUI::SetupPopupAndShow(const Core::TBGenericPopupBaseConfiguration& configuration) {
    AdjustCanvas();
    if (background) background->SetColor(configuration.IsTransparent ? transparentColor : defaultColor);
    if (messageText) {
        messageText->SetText(configuration.MessageText);
        if (configuration.FontSize != 0) messageText->SetFontSize(configuration.FontSize);
        // Comes after the text and the font size, since both decide the measured height.
        FitMessage();
        messageText->OnLinkClicked.Add(engine::Bind(this, &TBGenericPopupUI::HandleOnLinkClicked));
        messageText->ReEnable();
    }
    if (rightButtonText) rightButtonText->SetText(configuration.RightButtonText);
    // The watermark (the failure's code, "BaseCDF-1") is for testers: a child never sees it.
    if (watermarkText) watermarkText->SetText(TBBaseTestMode::Instance()->IsEnabled() ? configuration.WatermarkText : std::string());

    if (rightButton) rightButton->onClick().AddListener([this] { OnPopupButtonOneTapped.Invoke(true); });
    // A lone button stands in the middle; beside the left one it keeps the template's place.
    if (auto* rect = rightButton ? rightButton->rectTransform() : nullptr) {
        // Remembers the template's own x before the position is overwritten. In the built-in
        // templates that is 220, and a lone button moves to 0.
        if (!_rightButtonPairedX) _rightButtonPairedX = rect->anchoredPosition().x;
        const bool alone = !leftButton || configuration.LeftButtonText.empty();
        rect->SetAnchoredPosition({alone ? 0.0f : *_rightButtonPairedX, rect->anchoredPosition().y});
    }
    if (leftButton) {
        if (configuration.LeftButtonText.empty()) {
            leftButton->gameObject()->SetActive(false);
        } else {
            if (leftButtonText) leftButtonText->SetText(configuration.LeftButtonText);
            leftButton->onClick().AddListener([this] { OnPopupButtonOneTapped.Invoke(false); });
        }
    }
    SetUpHeader(configuration);
    if (popupCamera) popupCamera->SetDepth(configuration.UseMaxCameraDepth ? MaxCameraDepth : DefaultCameraDepth);
    // Activated last, so the popup appears already filled in.
    gameObject()->SetActive(true);
}

// The configuration's type decides which class it is cast to, so a wrong ConfigurationType would
// make the cast invalid. A missing header is logged at most, and the popup still shows.
void TBGenericPopupUI::SetUpHeader(const Core::TBGenericPopupBaseConfiguration& configuration) {
    if (configuration.ConfigurationType() == Core::PopupConfigurationType::Custom) {
        const auto& path = static_cast<const TBGenericPopupCustomConfiguration&>(configuration).CustomHeaderIconResourcesPath;
        if (engine::Utf::IsBlank(path)) return;
        const auto* prefab = engine::Resources::LoadPrefab(path);
        auto* header = prefab && headerContainer ? prefab->Instantiate(headerContainer.get()) : nullptr;
        if (!header) {
            TBLogger::LogError("TBGenericPopupUI", "The header template '" + path + "' is missing.");
            return;
        }
        auto* rect = engine::RectTransform::Ensure(header);
        // Anchor, pivot and a zero offset all meet in one point, so a header of any size stands on
        // the same spot of the container.
        rect->SetAnchors(RectBottomCenterAnchor, RectBottomCenterAnchor);
        rect->SetPivot(RectBottomCenterAnchor);
        rect->SetAnchoredPosition(engine::Vector2::zero());
        return;
    }
    const auto icon = static_cast<const TBGenericPopupConfiguration&>(configuration).HeaderIcon;
    for (const auto& config : headerIcons) {
        // The first entry for the icon wins; without a match all pictures stay hidden.
        if (config.IconType != icon) continue;
        if (config.target) config.target->SetActive(true);
        return;
    }
}

void TBGenericPopupUI::Update() {
    // The back key arrives as Escape. It answers false even on a one-button popup, where no button
    // can give that answer.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnPopupButtonOneTapped.Invoke(false);
}

void TBGenericPopupUI::Dispose() {
    // Done at once because the object lives on until the end of the frame and could still receive
    // an orientation change.
    Unsubscribe();
    gameObject()->SetActive(false);  // off the screen now, gone at the end of the frame
    engine::Destroy(gameObject());
}

}  // namespace TB::Base::GenericPopup
