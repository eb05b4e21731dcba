#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/Components/TBPressedColorButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Graphic;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace TB::WeChat {

struct TBWeChatPopupAnimationConfig {
    static constexpr float PanelScaleUpDuration = 0.6f;
    static constexpr float PanelScaleDownDuration = 0.5f;
    static constexpr float PanelBlockerImgFadeInitializeAlpha = 0.0f;
    static constexpr float PanelBlockerImgFadeInitializeDuration = 0.0f;
    static constexpr float PanelBlockerImgFadeInAlpha = 1.0f;
    static constexpr float PanelBlockerImgFadeInDuration = 0.4f;
    static constexpr float PanelBlockerImgFadeOutAlpha = 0.0f;
    static constexpr float PanelBlockerImgFadeOutDuration = 0.4f;
};

// The popups' way in and out: the blocker fades while the panel scales (back-out in, back-in
// out), in scaled time. One hidden object kept across scene loads, made on first use.
class TBWeChatPopupAnimator : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBWeChatPopupAnimator";

    static TBWeChatPopupAnimator* Instance();
    void AnimateInPopup(engine::ui::Graphic* blocker, engine::Transform* panel, std::function<void()> completed);
    void AnimateOutPopup(engine::ui::Graphic* blocker, engine::Transform* panel, std::function<void()> completed);
};

// A popup button whose graphics tint while it is pressed.
class TBWeChatUIButton : public TBCommon::TBPressedColorButton {};

// The follow popup: the backend's picture over a blocker, with a close button; tapping the
// picture (unless the configuration turned that off) starts the follow flow. The back key, while
// the parental lock is not on screen, closes it as the close button does.
class TBWeChatPopup : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBWeChatPopup";

    // Builds the popup, hidden, on an object kept across scene loads.
    static TBWeChatPopup* Create();

    bool HasImage() const { return !popupImageBytes.empty(); }
    void SetImage(std::string bytes) { popupImageBytes = std::move(bytes); }
    // Input comes on once the panel has grown in.
    void AnimateIn();
    void AnimateOut();
    void ToggleRawImageButtonInteraction(bool on) { _isRawImageButtonInteractable = on; }
    void ToggleButtonsInput(bool on);
    bool IsPictureTappable() const;
    bool IsCloseTappable() const;
    // The stored picture, shown now.
    void ApplyNewPopupImage();

    engine::Event<> OnCloseButtonTapped;
    engine::Event<> OnOpenWeChatSubscriptionButtonTapped;
    engine::Event<> OnBackButtonTapped;

    engine::ui::RawImage* popupRawImage = nullptr;
    engine::ui::Button* popupRawImageButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Graphic* backgroundImage = nullptr;
    engine::Transform* popupRectTransform = nullptr;
    std::vector<engine::Ref<TBWeChatUIButton>> buttons;
    std::string popupImageBytes;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::string _textureName;
    int _animation = 0;  // the latest way in or out; an earlier one's end changes nothing
    bool _isRawImageButtonInteractable = true;
};

// Shows and hides the follow popup for the module. Main thread only.
class TBWeChatPopupManager {
public:
    ~TBWeChatPopupManager();

    void Initialize();
    // False when already showing or when there is no picture yet (then it waits to show).
    bool TryAnimateInPopup();
    bool TryAnimateOutPopup();
    void UpdatePopupImage(std::string bytes);
    void SetPopupWaitingToShow() { _isWaitingToShow = true; }
    void ToggleRawImageButtonInteraction(bool on) { _isRawImageButtonInteractable = on; }
    void ParentsLockSuccess();

    bool IsShowing() const { return _isShowing; }
    bool IsWaitingToShow() const { return _isWaitingToShow; }
    TBWeChatPopup* Popup() const { return _popup.get(); }

    engine::Event<> OnPopupClosed;
    engine::Event<> OnPopupTapped;

private:
    void Closed();

    engine::Ref<TBWeChatPopup> _popup;
    bool _isShowing = false;
    bool _isWaitingToShow = false;
    bool _isRawImageButtonInteractable = true;
};

// A message popup of the module: one button (message, OK) or two (message, OK, cancel). Its
// callback runs on every way out; the back key counts as cancel.
class TBWeChatCustomPopup : public engine::Behaviour {
public:
    static void ShowOneButton(const std::string& message, const std::string& okText, std::function<void()> onClose = {});
    static void ShowTwoButton(const std::string& message, const std::string& okText, const std::string& cancelText,
                              std::function<void(bool ok)> onClose = {});
    static void Close();
    static TBWeChatCustomPopup* Current();

    void Tapped(bool ok);
    bool IsTwoButton() const { return _twoButton; }
    bool IsShowing() const { return _isShowing; }
    engine::ui::Button* OKButton() const { return _ok.get(); }
    engine::ui::Button* CancelButton() const { return _cancel.get(); }

    engine::ui::Graphic* blocker = nullptr;
    engine::Transform* panel = nullptr;

protected:
    void Update() override;

private:
    static TBWeChatCustomPopup* Make(const std::string& message, const std::string& okText, const std::string* cancelText);
    void AnimateIn();
    void ToggleButtons(bool on);

    bool _twoButton = false;
    bool _isShowing = false;
    engine::Ref<engine::ui::Button> _ok, _cancel, _blockerButton;
    std::vector<std::function<void(bool)>> _callbacks;
};

}  // namespace TB::WeChat
