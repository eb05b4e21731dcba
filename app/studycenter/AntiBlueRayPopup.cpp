#include "app/studycenter/AntiBlueRayPopup.h"

#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLDeepLinker.h"
#include "app/shell/UIOverlay.h"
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
using engine::ui::UINode;
using TB::QL::Common::Popup::QLPopupTemplates;

// The setting's switch as the panel shows it: a pill with its state's word.
engine::GameObject* AddSwitch(const UINode& row, const char* name, const char* word, Color color) {
    UINode pill = row.Child(name);
    pill.Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Position({-90.0f, 0.0f}).Size({150.0f, 70.0f});
    pill.AddImage(color, QLPopupTemplates::ButtonPicture);
    pill.Child("Text").Stretch().AddText(word, 34)->SetColor(Color::white());
    return pill.gameObject();
}

engine::GameObject* BuildPopup(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("AntiBlueRayPopup", parent);
    const TB::QL::Core::UIOverlay overlay = TB::QL::Core::UIOverlay::Create(root->transform(), AntiBlueRayPopup::CameraDepth);
    auto* popup = root->AddComponent<AntiBlueRayPopup>();
    popup->_camera = overlay.camera;

    UINode mask = overlay.canvas.Child("Mask");
    popup->_mask = mask.Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));

    UINode visual = overlay.canvas.Child("Visual");
    visual.Size({860.0f, 560.0f}).AddImage(Color(1.0f, 0.98f, 0.93f, 1.0f), QLPopupTemplates::CardPicture);
    visual.rectTransform()->SetLocalScale(Vector3::zero());
    popup->_visual = visual.rectTransform();
    const Color ink(0.3f, 0.22f, 0.15f, 1.0f);
    visual.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Position({0.0f, -80.0f}).Size({-80.0f, 80.0f}).AddText("开启护眼模式？", 48)->SetColor(ink);
    visual.Child("Message")
        .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
        .Position({0.0f, -175.0f})
        .Size({-120.0f, 100.0f})
        .AddText("护眼模式会减少屏幕蓝光，保护孩子的眼睛。", 34)
        ->SetColor(ink);
    UINode row = visual.Child("Setting");
    row.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Position({0.0f, -20.0f}).Size({560.0f, 90.0f});
    row.Child("Label").Anchors({0.0f, 0.0f}, {0.6f, 1.0f}).Size({0.0f, 0.0f}).AddText("护眼模式", 38)->SetColor(ink);
    popup->_buttonDisableVisual = AddSwitch(row, "SwitchOff", "关", QLPopupTemplates::CancelColor);
    engine::GameObject* on = AddSwitch(row, "SwitchOn", "开", QLPopupTemplates::ConfirmColor);
    on->SetActive(false);
    popup->_buttonEnableVisual = on;
    popup->_confirmButton = QLPopupTemplates::AddButton(visual, "ConfirmButton", "开启", {180.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    popup->_cancelButton = QLPopupTemplates::AddButton(visual, "CancelButton", "暂不", {-180.0f, 90.0f}, QLPopupTemplates::CancelColor);

    UINode hint = overlay.canvas.Child("OpenHint");
    hint.Size({620.0f, 90.0f}).AddImage(Color(0.16f, 0.36f, 0.62f, 0.92f), QLPopupTemplates::ButtonPicture);
    hint.Child("Text").Stretch(10.0f).AddText("护眼模式已开启，可在学习中心关闭", 32)->SetColor(Color::white());
    hint.Active(false);
    popup->_openHint = hint.gameObject();
    return root;
}

}  // namespace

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
        if (buttonCallback) buttonCallback(false);
        if (finishCallback) finishCallback();
        return nullptr;
    }
    popup->Init(hidePosition, std::move(buttonCallback), std::move(finishCallback));
    popup->Show();
    return popup;
}

void AntiBlueRayPopup::Init(engine::Transform* hidePosition, std::function<void(bool)> buttonCallback,
                            std::function<void()> finishCallback) {
    TB::QL::QLAnalytics::LogBlueRayPopShow();
    _hidePosition = hidePosition;
    _buttonCallback = std::move(buttonCallback);
    if (finishCallback) _finishCallback.Add(engine::Event<>::Handler(std::move(finishCallback)));
    if (_cancelButton) _cancelButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { HandleOnCancelButtonTap(); }));
    if (_confirmButton) _confirmButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { HandleOnConfirmButtonTap(); }));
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
    if (_buttonDisableVisual) _buttonDisableVisual->SetActive(false);
    if (_buttonEnableVisual) _buttonEnableVisual->SetActive(true);
    if (_buttonCallback) _buttonCallback(true);
    Hide(true);
}

void AntiBlueRayPopup::Hide(bool result) {
    _closing = true;
    if (_visual) tween::Kill(_visual.get());
    _finishCallback.Invoke();
    ToggleButtons(false);
    if (!_visual) {
        Destroy(gameObject());
        return;
    }
    _tweeners.push_back(tween::Move(_visual.get(), HideTarget(), 0.5f));
    engine::Ref<AntiBlueRayPopup> self(this);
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

void AntiBlueRayPopup::FadeMask(float alpha, std::function<void()> done) {
    engine::ui::Image* mask = _mask.get();
    if (!mask) {
        if (done) done();
        return;
    }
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

Vector3 AntiBlueRayPopup::HideTarget() const {
    const Vector3 centre = _visual ? _visual->parent()->position() : Vector3::zero();
    if (!_hidePosition || !_visual) return centre;
    // The place is on another screen's canvas: through its camera to the screen, and back onto ours.
    const engine::Camera* theirs = nullptr;
    if (auto* canvas = _hidePosition->gameObject()->GetComponentInParent<engine::ui::Canvas>()) {
        if (auto* root = canvas->rootCanvas()) theirs = root->worldCamera();
    }
    const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(theirs, _hidePosition->position());
    auto* ours = dynamic_cast<engine::RectTransform*>(_visual->parent());
    Vector3 world;
    if (!ours || !engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(ours, screen, _camera.get(), world))
        return centre;
    return world;
}

void AntiBlueRayPopup::OnDestroy() {
    for (auto& handle : _tweeners) handle.Kill();
    _tweeners.clear();
    if (_visual) tween::Kill(_visual.get());
    if (_mask) tween::Kill(_mask.get());
    if (_closeHandler) {
        TB::QL::QLDeepLinker::RemoveHandler(_closeHandler);
        if (auto* keys = TB::QL::Common::MobileKeyboardManager::Existing()) keys->RemoveBackListener(_closeHandler);
    }
}

}  // namespace Quillora::Popup
