#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class RawImage;
}  // namespace engine::ui

namespace TB::WeChat {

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
    void AnimateIn();
    void AnimateOut();
    void ToggleRawImageButtonInteraction(bool on) { _isRawImageButtonInteractable = on; }
    bool IsPictureTappable() const;

    engine::Event<> OnCloseButtonTapped;
    engine::Event<> OnOpenWeChatSubscriptionButtonTapped;
    engine::Event<> OnBackButtonTapped;

    engine::ui::RawImage* popupRawImage = nullptr;
    engine::ui::Button* popupRawImageButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    std::string popupImageBytes;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyNewPopupImage();

    std::string _textureName;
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

protected:
    void Update() override;

private:
    bool _twoButton = false;
    std::vector<std::function<void(bool)>> _callbacks;
};

}  // namespace TB::WeChat
