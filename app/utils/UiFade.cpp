#include "app/utils/UiFade.h"

#include "app/utils/ExtensionMethods.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

void UiFade::Awake() {
    if (!_canvas) _canvas = GetComponent<engine::ui::CanvasGroup>();
    if (_canvas) _canvas->SetAlpha(0.0f);
}

void UiFade::Fade(float value, float fadeTime, float delay) {
    Common::ExtensionMethods::SafeKill(_fadeTween, false);
    if (!_canvas) return;
    auto* group = _canvas;
    _fadeTween = tween::To([group] { return group->alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, value,
                           fadeTime)
                     .SetTarget(group);
    if (delay > 0.0f) _fadeTween.SetDelay(delay);
}

void UiFade::OnDestroy() { Common::ExtensionMethods::SafeKill(_fadeTween, false); }

}  // namespace TB::QL::Utils
