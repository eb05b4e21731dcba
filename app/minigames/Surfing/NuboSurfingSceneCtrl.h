#pragma once

#include <functional>

#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/Surfing/NuboSurfingTap.h"
#include "app/minigames/Surfing/SurfingChoice.h"
#include "app/minigames/Surfing/SurfingCourse.h"
#include "app/minigames/TapActivity.h"
#include "app/utils/TransformFollower.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Minigame::Surfing {

// The surfing game's rounds: Nubo surfs from scene to scene of the course, each scene's creature
// carries the asked character's pinyin, and answer buttons rise out of the water. The stage layer
// scrolls so that Nubo keeps his place on screen; after the last round it carries him to the
// middle and the reward comes.
class NuboSurfingSceneCtrl : public BaseSceneControl {
public:
    static constexpr const char* LogTag = "NuboSurfingSceneCtrl";

    engine::Ref<NuboSurfingTap> miniGame;
    engine::Ref<TapActivity> tapActivity;
    // The course's stages, scenes and contents, and the stage layer it lays them out under.
    engine::Ref<SurfingCourse> course;
    engine::Ref<Lesson::LessonAnimalHolder> nubo;
    // The object that carries Nubo; it gets the follower that keeps it on the scene's spot.
    engine::Ref<engine::Transform> nuboCarrier;
    engine::Ref<engine::Transform> rewardActivity;

    // Run-time.
    engine::Ref<Utils::TransformFollower> nuboFollower;
    bool isFocusOnNubo = false;
    bool isDecreasingDelta = false;
    engine::Vector3 focusDelta;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    void playFail(TapObject* tapped, std::function<void()> callback);
    void enterScene(GameScene* scene);

    // Nubo's face after a wrong button, from a draw in [0, 1).
    static const char* FailAnimation(float draw) { return draw > 0.5f ? "Incorrect" : "Disappointed"; }
    // The stage layer's move this frame: a tenth of the way that keeps Nubo at the follow target.
    static engine::Vector3 FollowStep(const engine::Vector3& nuboPosition, const engine::Vector3& delta) { return -(nuboPosition - delta) / 10.0f; }
    engine::Transform* StageLayer() const { return course ? course->StageLayer.get() : nullptr; }

protected:
    void LateUpdate() override;

private:
    engine::Routine corStartGame();
    engine::Routine corReloadGame();
    engine::Routine corEndGame(std::function<void()> callback);
    engine::Routine corFinishGame();
    void Animate(const char* animation);
    engine::Vector3 NuboPosition() const;
    bool IsFirstScene() const;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, miniGame, tapActivity, course, nubo, nuboCarrier, rewardActivity)
};

}  // namespace TB::QL::Minigame::Surfing
