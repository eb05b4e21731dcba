#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "app/shell/Popup/IQLPopup.h"
#include "app/shell/Popup/QLPopupType.h"
#include "app/shell/Popup/PopupMotion.h"
#include "app/shell/QLDeepLinker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace TB::QL::Common::Popup {

// Base of the app's animated popups with confirm and cancel buttons: a Move popup drops in from
// above and leaves downwards, a Scale popup grows from nothing and shrinks away, an Immediately
// popup just appears; the canvas's dimming cover follows. A deep link closes the popup as a
// cancel, right after it has appeared when it is still coming in. Main thread only.
class QLPopupBase : public engine::Behaviour, public IQLPopup {
public:
    // Anchored Y positions in canvas units.
    static constexpr float HidePosition = PopupMotion::HidePosition;
    static constexpr float ShowPosition = PopupMotion::ShowPosition;
    static constexpr float OutPosition = PopupMotion::OutPosition;
    static constexpr float MoveDuration = PopupMotion::MoveDuration;
    static constexpr float ScaleDuration = PopupMotion::ScaleDuration;

    // Set on the template; each may be missing.
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> cancelButton;

    virtual QLPopupType PopupType() const = 0;


    void Initialize(const std::any& param) override;
    void Show(std::function<void()> done) override;
    void Hide(std::function<void()> done) override;
    void DoAndroidBackButtonLogic() override;

protected:
    virtual void InitializePopupTransform();
    virtual engine::RectTransform* GetVisualRectTransform();
    virtual engine::Transform* GetVisualTransform();
    virtual void OnConfirmButtonTap() = 0;
    virtual void OnCancelButtonTap() = 0;
    // The destroy hook: subclasses that override it call it.
    void OnDestroy() override;

    // Shows or hides the popup itself and answers how long that takes.
    float ShowPopup(std::function<void()> done);
    float HidePopup(std::function<void()> done);
    void HandleDeepLinkClose();
    // How a deep link closes the popup: as its cancel button, unless a popup's cancel does not
    // close it (it then answers false itself).
    virtual void OnDeepLinkClose() { OnCancelButtonTap(); }

    engine::Ref<engine::RectTransform> SelfRectTransform;
    engine::Ref<engine::Transform> VisualTransform;
    // The popup's coming and going (its content tween, and the mask's when it has one).
    PopupMotion _motion;
    bool _shouldAutoHide = false;

private:
    engine::Routine AutoHideDelay();

    QLDeepLinker::Handler _deepLinkClose;
};

}  // namespace TB::QL::Common::Popup
