/*
 * Animates a popup in and out with two independent tweens, one for the content and one for the
 * mask. Initialize must come first, as it stores the parts and puts them in their waiting state;
 * Show and Hide then start from wherever the parts currently are. Both kill the running tween
 * before they start another, so a Hide in the middle of a Show takes over smoothly.
 */
#include "app/shell/Popup/PopupMotion.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Common::Popup {
namespace {

void SetAnchoredY(engine::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, y));
}

}  // namespace

tween::Tween PopupMotion::TweenAnchoredY(engine::RectTransform* rect, float y, float duration) {
    // The closures hold a reference and test it on each call: without a target the getter gives 0
    // and the setter does nothing.
    engine::Ref<engine::RectTransform> target(rect);
    return tween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                     [target](float value) {
                         if (target) target->SetAnchoredPosition(engine::Vector2(target->anchoredPosition().x, value));
                     },
                     y, duration)
        .SetTarget(rect);
}

void PopupMotion::Initialize(QLPopupType type, engine::RectTransform* self, engine::RectTransform* moving,
                             engine::Transform* scaling, engine::ui::Graphic* mask) {
    _type = type;
    _moving = moving;
    _scaling = scaling;
    _mask = mask;
    // The popup's own rect goes to 0 and the moving part to 2100, so only the inner part travels.
    if (type == QLPopupType::Move) {
        SetAnchoredY(self, ShowPosition);
        SetAnchoredY(moving, HidePosition);
    } else if (scaling) {
        // The scale must be read before it is zeroed, as Show grows back to this value. An
        // Immediately popup takes this branch too.
        _originLocalScale = scaling->localScale();
        scaling->SetLocalScale(engine::Vector3::zero());
    }
    if (mask) mask->SetAlpha(0.0f);
}

void PopupMotion::FadeMask(float alpha) {
    if (!_mask) return;
    // Two live fades would both write the mask's colour. The new one starts from the current
    // alpha, for example from 0.4 if the last was cut short there.
    _maskTweener.Kill();
    engine::Ref<engine::ui::Graphic> mask = _mask;
    _maskTweener = tween::ToAlpha([mask] { return mask ? mask->color() : engine::Color::clear(); },
                                  [mask](engine::Color color) {
                                      if (mask) mask->SetColor(color);
                                  },
                                  alpha, MaskFadeDuration)
                       .SetTarget(mask.get());
}

float PopupMotion::Show(std::function<void()> done) {
    FadeMask(MaskShowAlpha);
    _contentTweener.Kill();
    switch (_type) {
        case QLPopupType::Immediately:
            if (_scaling) _scaling->SetLocalScale(_originLocalScale);
            // Here done runs inside the call, before the 0 is returned and while the mask still
            // has its 0.5 s fade ahead.
            if (done) done();
            return 0.0f;
        case QLPopupType::Scale:
            _contentTweener = tween::Scale(_scaling.get(), _originLocalScale, ScaleDuration)
                                  .SetEase(tween::Ease::OutBack)
                                  .OnComplete(std::move(done));
            return ScaleDuration;
        case QLPopupType::Move:
            _contentTweener = TweenAnchoredY(_moving.get(), ShowPosition, MoveDuration)
                                  .SetEase(tween::Ease::OutBounce)
                                  .OnComplete(std::move(done));
            return MoveDuration;
    }
    return 0.0f;
}

// The returned time covers the content alone: a Scale popup calls done after 0.3 s, when the 0.5 s
// mask fade is still running, while a Move popup's 0.7 s outlasts it.
float PopupMotion::Hide(std::function<void()> done) {
    FadeMask(0.0f);
    _contentTweener.Kill();
    switch (_type) {
        case QLPopupType::Immediately:
            if (_scaling) _scaling->SetLocalScale(engine::Vector3::zero());
            if (done) done();
            return 0.0f;
        case QLPopupType::Scale:
            _contentTweener = tween::Scale(_scaling.get(), engine::Vector3::zero(), ScaleDuration)
                                  .SetEase(tween::Ease::InQuad)
                                  .OnComplete(std::move(done));
            return ScaleDuration;
        case QLPopupType::Move:
            _contentTweener = TweenAnchoredY(_moving.get(), OutPosition, MoveDuration)
                                  .SetEase(tween::Ease::InQuad)
                                  .OnComplete(std::move(done));
            return MoveDuration;
    }
    return 0.0f;
}

void PopupMotion::Stop() {
    _contentTweener.Kill();
    _maskTweener.Kill();
}

float PopupMotion::MaskAlpha() const { return _mask ? _mask->color().a : 0.0f; }

}  // namespace TB::QL::Common::Popup
