/*
 * Keeps one canvas object for all popups behind static functions, which look it up through a
 * pointer local to this file and, Load aside, do nothing while it is null. Load makes the canvas
 * and leaves it inactive; SetUI lists a popup and switches the canvas on, and ReleaseUI takes it
 * off and switches the canvas off once the list is empty. Sibling order decides what covers what,
 * so the order of calls in SetUI matters. Showing and hiding the cover share one alpha tween, so a
 * newer call replaces an older one.
 */
#include "app/shell/Popup/QLUICanvas.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Common::Popup {
namespace {

// The first call registers the reset, whose lambda comes back through this function to set the
// same pointer to null.
QLUICanvas*& Instance() {
    static QLUICanvas* canvas = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Common::Popup::QLUICanvas", [] { Instance() = nullptr; });
    return canvas;
}

}  // namespace

QLUICanvas* QLUICanvas::instance() { return Instance(); }

QLUICanvas::~QLUICanvas() {
    // Only the registered canvas clears the pointer; another instance going away must not unset
    // the live one.
    if (Instance() == this) Instance() = nullptr;
}

void QLUICanvas::OnDestroy() {
    if (Instance() == this) Instance() = nullptr;
}

void QLUICanvas::Load() {
    if (Instance()) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TemplatePath);
    engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
    auto* canvas = go ? go->GetComponent<QLUICanvas>() : nullptr;
    if (!canvas) {
        engine::Debug::LogError("QLUICanvas: the template \"QLPopup/QLUICanvas\" is missing; popups have no canvas.");
        // An instance without the component is of no use and would stay in the scene. The pointer
        // is still null, so a later Load tries again.
        if (go) engine::Destroy(go);
        return;
    }
    engine::DontDestroyOnLoad(go);
    Instance() = canvas;
    canvas->Setup();
}

void QLUICanvas::Setup() {
    // ResetCameraDepth returns to this value, so it has to be read before anything overrides the
    // depth.
    if (_camera) _originalCameraDepth = _camera->depth();
    if (_screenCover) {
        _screenCover->SetAlpha(ScreenCoverHideAlpha);
        _screenCover->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void QLUICanvas::SetUI(engine::Transform* ui) {
    QLUICanvas* canvas = Instance();
    if (!canvas || !ui) return;
    // The cover goes last before a new popup is parented, so the popup lands after it and is drawn
    // over it, while older popups stay beneath.
    if (canvas->_screenCover) canvas->_screenCover->transform()->SetAsLastSibling();
    const bool known = std::any_of(canvas->_uiList.begin(), canvas->_uiList.end(),
                                   [ui](const engine::Ref<engine::Transform>& placed) { return placed.get() == ui; });
    if (!known) {
        canvas->_uiList.emplace_back(ui);
        canvas->gameObject()->SetActive(true);
    }
    ui->SetParent(canvas->_uiRoot.get(), false);
    // Position and scale are set after parenting, so what the popup carried over from an earlier
    // place or animation does not survive.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(ui)) rect->SetAnchoredPosition3D(engine::Vector3::zero());
    ui->SetLocalScale(engine::Vector3::one());
}

void QLUICanvas::ReleaseUI(engine::Transform* ui) {
    QLUICanvas* canvas = Instance();
    if (!canvas) return;
    auto& list = canvas->_uiList;
    // Entries whose popup is already destroyed go too, so the back of a list that isn't empty is a
    // live popup.
    std::erase_if(list, [ui](const engine::Ref<engine::Transform>& placed) { return !placed || placed.get() == ui; });
    if (list.empty()) {
        canvas->gameObject()->SetActive(false);
    } else {
        // After A, B and C, releasing C leaves A, B, cover; moving B last gives A, cover, B.
        list.back()->SetAsLastSibling();
    }
}

void QLUICanvas::ShowScreenCover(float duration) {
    QLUICanvas* canvas = Instance();
    if (!canvas || !canvas->_screenCover) return;
    canvas->_screenCover->gameObject()->SetActive(true);
    TweenCoverAlpha(ScreenCoverShowAlpha, duration, {});
}

void QLUICanvas::HideScreenCover(float duration) {
    QLUICanvas* canvas = Instance();
    if (!canvas || !canvas->_screenCover) return;
    // The cover is switched off only when the fade ends. The captured Ref lets the callback skip a
    // cover destroyed in the meantime.
    engine::Ref<engine::ui::Image> cover = canvas->_screenCover;
    TweenCoverAlpha(ScreenCoverHideAlpha, duration, [cover] {
        if (cover) cover->gameObject()->SetActive(false);
    });
}

void QLUICanvas::TweenCoverAlpha(float target, float duration, std::function<void()> callback) {
    QLUICanvas* canvas = Instance();
    if (!canvas || !canvas->_screenCover) return;
    // A hide still fading would otherwise work against a new show and then switch the cover off
    // under it.
    if (canvas->_changeAlphaTween.IsPlaying()) canvas->_changeAlphaTween.Kill();
    engine::Ref<engine::ui::Image> cover = canvas->_screenCover;
    canvas->_changeAlphaTween =
        tween::ToAlpha([cover] { return cover ? cover->color() : engine::Color::clear(); },
                       [cover](engine::Color color) {
                           if (cover) cover->SetColor(color);
                       },
                       target, duration)
            .SetTarget(cover.get())
            .OnComplete(std::move(callback));
}

void QLUICanvas::OverrideCameraDepth(float depth) {
    if (QLUICanvas* canvas = Instance(); canvas && canvas->_camera) canvas->_camera->SetDepth(depth);
}

void QLUICanvas::ResetCameraDepth() {
    if (QLUICanvas* canvas = Instance(); canvas && canvas->_camera) canvas->_camera->SetDepth(canvas->_originalCameraDepth);
}

void QLUICanvas::OverrideScreenMatchMode(engine::ui::CanvasScaler::ScreenMatchMode mode) {
    if (QLUICanvas* canvas = Instance(); canvas && canvas->_canvasScaler) canvas->_canvasScaler->SetScreenMatchMode(mode);
}

float QLUICanvas::CameraDepth() const { return _camera ? _camera->depth() : 0.0f; }
float QLUICanvas::CoverAlpha() const { return _screenCover ? _screenCover->color().a : 0.0f; }

}  // namespace TB::QL::Common::Popup
