#pragma once

#include <functional>

#include "app/shell/Popup/QLPopupType.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Graphic;
}
}  // namespace engine

namespace TB::QL::Common::Popup {

// How a popup comes and goes: a Move popup's moving part drops in from above and leaves
// downwards, a Scale popup's scaling part grows from nothing and shrinks away, an Immediately
// popup just appears. A popup with a dimming mask of its own fades it to MaskShowAlpha and back
// over MaskFadeDuration meanwhile. Shared by every popup base. Main thread only.
class PopupMotion {
public:
    // Anchored Y positions in canvas units.
    static constexpr float HidePosition = 2100.0f;
    static constexpr float ShowPosition = 0.0f;
    static constexpr float OutPosition = -2100.0f;
    static constexpr float MoveDuration = 0.7f;
    static constexpr float ScaleDuration = 0.3f;
    static constexpr float MaskShowAlpha = 0.75f;
    static constexpr float MaskFadeDuration = 0.5f;

    // A tween of a rect transform's anchored Y, which belongs to the rect transform.
    static tween::Tween TweenAnchoredY(engine::RectTransform* rect, float y, float duration);

    // Puts the parts where they wait: with `self`, a Move popup keeps itself in place and moves
    // only `moving`. The mask (may be none) starts at alpha 0.
    void Initialize(QLPopupType type, engine::RectTransform* self, engine::RectTransform* moving,
                    engine::Transform* scaling, engine::ui::Graphic* mask);
    // `done` runs when the popup is in place (at once for Immediately); answers how long that takes.
    float Show(std::function<void()> done);
    float Hide(std::function<void()> done);
    // Stops both tweens without running their ends.
    void Stop();

    float MaskAlpha() const;

private:
    void FadeMask(float alpha);

    QLPopupType _type = QLPopupType::Scale;
    engine::Ref<engine::RectTransform> _moving;
    engine::Ref<engine::Transform> _scaling;
    engine::Ref<engine::ui::Graphic> _mask;
    engine::Vector3 _originLocalScale = engine::Vector3::one();
    tween::Tween _contentTweener;
    tween::Tween _maskTweener;
};

}  // namespace TB::QL::Common::Popup
