#pragma once

#include <vector>

#include "app/minigames/BaseSceneControl.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Minigame {

// The balloon game: the round's balloons rise one after another into a fenced play area and
// drift there on the 2D physics while the asked pinyin shows; at the round's end the ones left
// float away upwards and the next round's rise from the start again.
class BalloonSceneCtrl : public BaseSceneControl {
public:
    static constexpr float FenceRight = 2.0f;
    static constexpr float StartSpacing = 0.5f;

    engine::Ref<engine::EdgeCollider2D> borderCol;
    engine::Ref<engine::GameObject> border;
    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<tween::TweenAnimation> BalloonScaleUp;
    engine::Ref<tween::TweenAnimation> BalloonScaleDown;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    // The fence's closed loop in world points, for a main camera whose viewport corner (0, 0)
    // lies at `corner`: from the left screen edge to world x 2, over the full height.
    static std::vector<engine::Vector2> FenceLoop(engine::Vector2 corner);
    void BuildFence();

private:
    engine::Routine StartRoutine();
    engine::Routine ReloadRoutine();
    engine::Routine EndRoutine();
    void ShowPinyin();
    void Restart(tween::TweenAnimation* animation, const char* id);

    ENGINE_DERIVED_FIELDS(BaseSceneControl, borderCol, border, PinYinText, BalloonScaleUp, BalloonScaleDown)
};

}  // namespace TB::QL::Minigame
