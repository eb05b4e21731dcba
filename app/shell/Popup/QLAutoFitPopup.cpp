/*
 * Fills a message popup from its configuration, animates it through the shared motion and reports
 * one answer. Initialize sets up texts, listeners and header with the answering buttons off; the
 * end of Show turns them on, and DoLogic then connects the opener's callback to
 * OnPopupButtonOneTapped. Button taps and cancels meet in the _answering flag, which lets the
 * first through and drops the rest.
 */
#include "app/shell/Popup/QLAutoFitPopup.h"

#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillora::Popup {

void QLAutoFitPopup::Awake() {
    _popupCanvasScaler = GetComponent<engine::ui::CanvasScaler>();
    gameObject()->SetActive(false);
}

void QLAutoFitPopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    if (const auto* configuration = std::any_cast<QLAutoFitPopupConfiguration>(&param)) {
        Setup(*configuration);
    } else {
        engine::Debug::LogError("QLAutoFitPopup: opened without a QLAutoFitPopupConfiguration; it shows no message.");
        // Setup still runs with empty texts and the cancel button on, so the popup can be closed.
        Setup(QLAutoFitPopupConfiguration("", "", true, HeaderImage::None));
    }
}

void QLAutoFitPopup::Setup(const QLAutoFitPopupConfiguration& configuration) {
    if (_messageText) {
        _messageText->SetText(configuration.MessageText);
        _messageText->OnLinkClicked.Add(
            engine::Delegate<void(std::string)>(this, [this](std::string target) { OnHrefTextTapped.Invoke(std::move(target)); }));
        _messageText->ReEnable();
    }
    if (_rightButtonText) _rightButtonText->SetText(configuration.RightButtonText);
    if (_rightButton) _rightButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { PopupButtonOneTapped(true); }));
    if (cancelButton) cancelButton->gameObject()->SetActive(configuration.CanDisplayCancelButton());
    if (_leftButton) {
        // An empty left text is what makes a one-button popup.
        const bool twoButtons = !configuration.LeftButtonText.empty();
        _leftButton->gameObject()->SetActive(twoButtons);
        if (twoButtons) {
            if (_leftButtonText) _leftButtonText->SetText(configuration.LeftButtonText);
            _leftButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { PopupButtonOneTapped(false); }));
        }
    }
    if (_maskButton && configuration.MaskButtonEnable()) {
        // Clearing first leaves the cancel below as the mask's one listener, so a tap is not
        // handled twice.
        _maskButton->onClick().RemoveAllListeners();
        _maskButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnCancelButtonTap(); }));
    }
    bool headerShown = false;
    for (const auto& header : _headerIconConfigs) {
        // The first entry of the wanted kind wins: with two entries for Tobrik_Wave the second is
        // switched off, like those of other kinds.
        const bool show = !headerShown && header.IconType == configuration.headerImage;
        if (header.target) header.target->SetActive(show);
        headerShown = headerShown || show;
    }
    gameObject()->SetActive(true);
    SetButtonsInteractable(false);
}

void QLAutoFitPopup::InitializePopupTransform() {
    _motion.Initialize(PopupType(), SelfRectTransform.get(), _popupContent.get(), _popupContent.get(),
                       _backgroundImage.get());
}

void QLAutoFitPopup::Show(std::function<void()> done) {
    // The tween's end may come after the popup is gone, so the callback tests the reference before
    // touching it.
    engine::Ref<QLAutoFitPopup> self(this);
    _motion.Show([self, done = std::move(done)] {
        if (!self) return;
        self->SetButtonsInteractable(true);
        if (done) done();
    });
}

void QLAutoFitPopup::Hide(std::function<void()> done) { _motion.Hide(std::move(done)); }

void QLAutoFitPopup::DoLogic(std::function<void(bool confirm)> answer) {
    // Clear drops all earlier subscribers, so a listener has to be added after this call to hear
    // the answer.
    OnPopupButtonOneTapped.Clear();
    OnPopupButtonOneTapped.Add(engine::Delegate<void(bool)>(this, [answer](bool confirm) {
        if (answer) answer(confirm);
    }));
    // A cancel that came while the popup was still appearing closes it now.
    if (_cancelWaiting) OnPopupButtonOneTapped.Invoke(false);
}

void QLAutoFitPopup::OnCancelButtonTap() {
    SetButtonsInteractable(false);
    if (_answering) return;
    _answering = true;
    // No subscriber means DoLogic has not run yet. The cancel is remembered for it, and as
    // _answering is already set, a right or left tap after Show re-enables the buttons is ignored.
    if (OnPopupButtonOneTapped.empty()) {
        _cancelWaiting = true;
        return;
    }
    OnPopupButtonOneTapped.Invoke(false);
}

void QLAutoFitPopup::PopupButtonOneTapped(bool confirm) {
    if (_answering) return;
    // Set before Invoke, so a tap or cancel raised from inside a subscriber finds the popup
    // already answered.
    _answering = true;
    SetButtonsInteractable(false);
    OnPopupButtonOneTapped.Invoke(confirm);
}

void QLAutoFitPopup::SetButtonsInteractable(bool interactable) {
    // The cancel button is not in this list, so it keeps its state while the popup is still
    // appearing.
    for (const auto& button : {_maskButton, _rightButton, _leftButton}) {
        if (button) button->SetInteractable(interactable);
    }
}

}  // namespace Quillora::Popup
