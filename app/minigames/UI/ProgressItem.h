#pragma once

#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Minigame {

// One star of the mini-game progress column: a frame piece and a mask that shows the filled share.
class ProgressItem : public engine::Behaviour {
public:
    static constexpr const char* CompleteStarSound = "QL_SFX_CompleteStar";

    engine::Ref<engine::GameObject> _topBackground;
    engine::Ref<engine::GameObject> _normalBackground;
    engine::Ref<engine::GameObject> _bottomBackground;
    engine::Ref<engine::Transform> mask;
    engine::Ref<Utils::EffectPlayer> starEffect;
    engine::Ref<engine::SortingGroup> contentSortingGroup;
    float oldValue = 0.0f;

    // Fills the star to `share`; a new non-zero share sparkles and chimes.
    void SetPercent(float share);
    void SetSortingOrder(int index);
    // A lone star is both top and bottom; neither flag shows the normal piece.
    void SetBackground(bool isTop, bool isBottom);

private:
    ENGINE_FIELDS(_topBackground, _normalBackground, _bottomBackground, mask, starEffect, contentSortingGroup, oldValue)
};

}  // namespace TB::QL::Minigame
