/*
 * Animates the renderer's colour by chaining single tweens: each one that completes calls DoStart,
 * as long as Duration is positive, and DoStart picks the next target and flips `_forward`. Awake
 * records the colour that the way back leads to, so it must run before the first DoStart.
 */
#include "app/activities/SVGTween.h"

#include "tween/Shortcuts.h"

namespace TB::QL::Core {

void SVGTween::Awake() {
    _renderer = engine::Ref<engine::vector::VectorRenderer>(GetComponent<engine::vector::VectorRenderer>());
    if (_renderer) _startColor = _renderer->color();
}

void SVGTween::Start() {
    if (AutoPlay) DoStart();
}

void SVGTween::OnDestroy() { _tween.Kill(false); }

void SVGTween::DoStart() {
    _tween.Kill(false);
    if (!_renderer) return;
    // With Yoyo the targets run EndColor, start colour, EndColor; without it `_forward` still
    // flips but does not count.
    const engine::Color target = Yoyo && _forward ? EndColor : _startColor;
    _forward = !_forward;
    engine::Ref<engine::vector::VectorRenderer> renderer = _renderer;
    engine::Ref<SVGTween> self(this);
    _tween = tween::To([renderer] { return renderer ? renderer->color() : engine::Color::white(); },
                       [renderer](engine::Color color) {
                           if (renderer) renderer->SetColor(color);
                       },
                       target, Duration)
                 .SetEase(EaseType)
                 .OnComplete([self] {
                     // A tween of no time would restart within the frame for ever.
                     if (self && self->Duration > 0.0f) self->DoStart();
                 });
}

}  // namespace TB::QL::Core
