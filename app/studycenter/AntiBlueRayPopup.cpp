/*
 * Builds the offer from a registered template, takes one answer and plays the closing. Display
 * runs Init and then Show. After that the two buttons, the back key and a deep-link jump all lead
 * to HandleOnConfirm or HandleOnCancel, which give the caller the answer and go on to Hide. Hide
 * sets _closing, the flag the handlers check first so that later input is dropped, then chains the
 * shrinking, the mask fade and the hint before destroying the popup. OnDestroy takes back what
 * Init registered and kills the tweens.
 */
#include "app/studycenter/AntiBlueRayPopup.h"

#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/UIOverlay.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace Quillora::Popup {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;


// The offer's panel, its mask and its hint are laid out in a screen file over the popup's own
// canvas and camera.
engine::GameObject* BuildPopup(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("AntiBlueRayPopup", parent);
    const TB::QL::Core::UIOverlay overlay = TB::QL::Core::UIOverlay::Create(root->transform(), AntiBlueRayPopup::CameraDepth);
    auto* popup = root->AddComponent<AntiBlueRayPopup>();
    popup->_camera = overlay.camera;
    TB::QL::StudyCenterScreen screen("AntiBlueRayScreen", overlay.canvas.rectTransform());
    popup->_mask = screen.Get<engine::ui::Image>("Mask");
    popup->_visual = screen.Node("Visual");
    if (auto* off = screen.Node("Visual/Setting/SwitchOff")) popup->_buttonDisableVisual = off->gameObject();
    if (auto* on = screen.Node("Visual/Setting/SwitchOn")) popup->_buttonEnableVisual = on->gameObject();
    popup->_confirmButton = screen.Get<engine::ui::Button>("Visual/ConfirmButton");
    popup->_cancelButton = screen.Get<engine::ui::Button>("Visual/CancelButton");
    if (auto* hint = screen.Node("OpenHint")) popup->_openHint = hint->gameObject();
    // When the layout does not finish, the half-built root goes at once and null is returned, so
    // no incomplete popup can serve as the template.
    if (!screen.Finish()) {
        engine::DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

}  // namespace

// Ties BuildPopup to the path that Display loads, so it has to run before the first Display.
void AntiBlueRayPopup::RegisterTemplate() { engine::Resources::RegisterPrefab(_hintPopupPath, &BuildPopup); }

AntiBlueRayPopup* AntiBlueRayPopup::Display(engine::Transform* parent, engine::Transform* hidePosition,
                                            std::function<void(bool)> buttonCallback, std::function<void()> finishCallback) {
    TB::QL::Common::GeneralSoundPlayer::PlaySound(_voName);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(_hintPopupPath);
    engine::GameObject* go = prefab ? prefab->Instantiate(parent) : nullptr;
    auto* popup = go ? go->GetComponent<AntiBlueRayPopup>() : nullptr;
    if (!popup) {
        // Without its template the offer is skipped as declined, so the caller goes on.
        engine::Debug::LogError("AntiBlueRayPopup: no template " + std::string(_hintPopupPath));
        if (go) engine::Destroy(go);
        // Same order as in a normal closing: first the answer, then the finish callback.
        if (buttonCallback) buttonCallback(false);
        if (finishCallback) finishCallback();
        return nullptr;
    }
    popup->Init(hidePosition, std::move(buttonCallback), std::move(finishCallback));
    popup->Show();
    return popup;
}

// Must run before Show, once per popup: it stores the callbacks and connects the input. Both
// callbacks may be empty.
void AntiBlueRayPopup::Init(engine::Transform* hidePosition, std::function<void(bool)> buttonCallback,
                            std::function<void()> finishCallback) {
    TB::QL::QLAnalytics::LogBlueRayPopShow();
    _hidePosition = hidePosition;
    _buttonCallback = std::move(buttonCallback);
    if (finishCallback) _finishCallback.Add(engine::Event<>::Handler(std::move(finishCallback)));
    if (_cancelButton) _cancelButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { HandleOnCancelButtonTap(); }));
    if (_confirmButton) _confirmButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { HandleOnConfirmButtonTap(); }));
    // One delegate serves the deep linker and the back key. It is kept in a field because
    // OnDestroy needs the same delegate to remove both registrations.
    _closeHandler = engine::Delegate<void()>(this, [this] { HandleOnCancel(); });
    TB::QL::QLDeepLinker::AddHandler(_closeHandler);
    TB::QL::Common::MobileKeyboardManager::Instance()->AddBackListener(_closeHandler, BackKeyPriority);
    ToggleButtons(false);
}

void AntiBlueRayPopup::Show() {
    FadeMask(MaskAlpha, {});
    if (_visual) _tweeners.push_back(tween::Scale(_visual.get(), Vector3::one(), 0.2f).SetEase(tween::Ease::OutBounce));
    ToggleButtons(true);
}

// HandleOnCancel checks _closing as well; the check here keeps a late tap out of the analytics.
// The back key and deep links skip this method, so they are not logged as taps.
void AntiBlueRayPopup::HandleOnCancelButtonTap() {
    if (_closing) return;
    TB::QL::QLAnalytics::LogBlueRayPopTap(false);
    HandleOnCancel();
}

void AntiBlueRayPopup::HandleOnConfirmButtonTap() {
    if (_closing) return;
    TB::QL::QLAnalytics::LogBlueRayPopTap(true);
    HandleOnConfirm();
}

// The back key and a deep-link jump land here too: once closing, the answer has been given.
void AntiBlueRayPopup::HandleOnCancel() {
    if (_closing) return;
    if (_buttonCallback) _buttonCallback(false);
    Hide(false);
}

void AntiBlueRayPopup::HandleOnConfirm() {
    if (_closing) return;
    // Flips the pictured switch from off to on before the panel leaves, so the shrinking panel
    // already shows the new state.
    if (_buttonDisableVisual) _buttonDisableVisual->SetActive(false);
    if (_buttonEnableVisual) _buttonEnableVisual->SetActive(true);
    if (_buttonCallback) _buttonCallback(true);
    Hide(true);
}

// Callers hand over the answer first; `result` here only steers the hint. From the call to the
// destruction it takes 0.5 s of shrinking, 0.2 s of mask fade and 1 s of hint, about 1.7 s.
void AntiBlueRayPopup::Hide(bool result) {
    // Set before the finish callback runs, so that anything it triggers that leads back to a
    // handler is ignored.
    _closing = true;
    // The opening bounce may still be running; left alive, it would pull the scale towards one
    // while the tween below pulls it to zero.
    if (_visual) tween::Kill(_visual.get());
    _finishCallback.Invoke();
    ToggleButtons(false);
    // Without a panel there is no tween to wait for, so the popup goes right away.
    if (!_visual) {
        Destroy(gameObject());
        return;
    }
    _tweeners.push_back(tween::Move(_visual.get(), HideTarget(), 0.5f));
    // The steps below run later, when the popup may be gone; each one tests this reference before
    // touching a member.
    engine::Ref<AntiBlueRayPopup> self(this);
    // The move lasts equally long, so hanging the next step on the scale tween alone is enough.
    _tweeners.push_back(tween::Scale(_visual.get(), Vector3::zero(), 0.5f).OnComplete([self, result] {
        if (!self) return;
        self->FadeMask(0.0f, [self, result] {
            if (!self) return;
            if (self->_openHint) self->_openHint->SetActive(result);
            DelayInvoker::Invoke(self.get(), HintSeconds, [self, result] {
                if (!self) return;
                if (self->_openHint) self->_openHint->SetActive(!result);
                Destroy(self->gameObject());
            });
        });
    }));
}

void AntiBlueRayPopup::ToggleButtons(bool enable) {
    for (auto* button : {_cancelButton.get(), _confirmButton.get()})
        if (button) button->SetInteractable(enable);
}

// `done` runs after the fade, or at once when there is no mask, so the closing chain in Hide goes
// on either way. It may be empty.
void AntiBlueRayPopup::FadeMask(float alpha, std::function<void()> done) {
    engine::ui::Image* mask = _mask.get();
    if (!mask) {
        if (done) done();
        return;
    }
    // The start value is read from the mask, so a fade begins at the current alpha and changes no
    // other colour channel. The lambdas hold a plain pointer, which is why OnDestroy kills the
    // tweens aimed at the mask.
    _tweeners.push_back(tween::To([mask] { return mask->color().a; },
                                  [mask](float a) {
                                      Color color = mask->color();
                                      color.a = a;
                                      mask->SetColor(color);
                                  },
                                  alpha, 0.2f)
                            .SetTarget(mask)
                            .OnComplete(std::move(done)));
}

// Falls back to the position of the panel's parent whenever the place is missing or cannot be
// projected.
Vector3 AntiBlueRayPopup::HideTarget() const {
    const Vector3 centre = _visual ? _visual->parent()->position() : Vector3::zero();
    if (!_hidePosition || !_visual) return centre;
    // The place is on another screen's canvas: through its camera to the screen, and back onto ours.
    const engine::Camera* theirs = nullptr;
    // The camera is taken from the root canvas; it stays null when the place lies under no canvas.
    if (auto* canvas = _hidePosition->gameObject()->GetComponentInParent<engine::ui::Canvas>()) {
        if (auto* root = canvas->rootCanvas()) theirs = root->worldCamera();
    }
    const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(theirs, _hidePosition->position());
    auto* ours = dynamic_cast<engine::RectTransform*>(_visual->parent());
    Vector3 world;
    // The screen point is projected onto the plane of the panel's parent, seen through this
    // popup's own camera.
    if (!ours || !engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(ours, screen, _camera.get(), world))
        return centre;
    return world;
}

void AntiBlueRayPopup::OnDestroy() {
    for (auto& handle : _tweeners) handle.Kill();
    _tweeners.clear();
    if (_visual) tween::Kill(_visual.get());
    if (_mask) tween::Kill(_mask.get());
    // Empty when Init never ran, and then there is nothing to unregister.
    if (_closeHandler) {
        TB::QL::QLDeepLinker::RemoveHandler(_closeHandler);
        if (auto* keys = TB::QL::Common::MobileKeyboardManager::Existing()) keys->RemoveBackListener(_closeHandler);
    }
}

}  // namespace Quillora::Popup
