#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace Quillora::Popup {

// The one-time offer to switch eye protection on: a voice line, the screen darkening and a panel
// with a confirm and a cancel button. The answer goes to the caller; the panel then shrinks
// flying to the place the caller names, and after a confirmation a hint stays for one second.
// It stores nothing itself. Each Display makes a new popup. Main thread only.
class AntiBlueRayPopup : public engine::Behaviour {
public:
    static constexpr const char* _hintPopupPath = "QLPopup/AntiBlueRayPopup";
    static constexpr const char* _voName = "QL_VO_BlueRayPopup";
    // The study center's popups sit at this camera depth.
    static constexpr float CameraDepth = 80.0f;
    static constexpr float MaskAlpha = 0.7f;
    static constexpr float HintSeconds = 1.0f;
    // Back-key listeners of overlays sit at this priority.
    static constexpr int BackKeyPriority = 2;

    // `buttonCallback` hears true for confirm and false for cancel (the back key and a deep-link
    // jump cancel too); `finishCallback` runs when the closing starts. The panel closes towards
    // `hidePosition`'s place on screen (the centre without one).
    static AntiBlueRayPopup* Display(engine::Transform* parent, engine::Transform* hidePosition,
                                     std::function<void(bool confirmed)> buttonCallback, std::function<void()> finishCallback);
    static void RegisterTemplate();

    engine::Ref<engine::ui::Image> _mask;
    engine::Ref<engine::Transform> _visual;
    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::ui::Button> _confirmButton;
    engine::Ref<engine::GameObject> _openHint;
    engine::Ref<engine::GameObject> _buttonDisableVisual;
    engine::Ref<engine::GameObject> _buttonEnableVisual;
    engine::Ref<engine::Camera> _camera;

    bool IsClosing() const { return _closing; }

protected:
    void OnDestroy() override;

private:
    void Init(engine::Transform* hidePosition, std::function<void(bool)> buttonCallback, std::function<void()> finishCallback);
    void Show();
    void HandleOnCancelButtonTap();
    void HandleOnConfirmButtonTap();
    void HandleOnCancel();
    void HandleOnConfirm();
    void Hide(bool result);
    void ToggleButtons(bool enable);
    void FadeMask(float alpha, std::function<void()> done);
    // Where the hide position shows on this popup's screen, in world space.
    engine::Vector3 HideTarget() const;

    engine::Ref<engine::Transform> _hidePosition;
    std::vector<tween::TweenHandle> _tweeners;
    std::function<void(bool)> _buttonCallback;
    engine::Event<> _finishCallback;
    engine::Delegate<void()> _closeHandler;
    bool _closing = false;
};

}  // namespace Quillora::Popup
