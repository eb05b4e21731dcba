#pragma once

#include "app/lesson/RewardBalloonController.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// A sector's closing reward: a flight of balloons (or candies, firecrackers) the child can burst;
// when the learning task asks for a star, enough bursts bring the star out where the deciding
// item was and hand it to the learning tasks. It finishes when the flight says so. Main thread
// only.
class RewardActivity : public CharacterActivity {
public:
    static constexpr const char* EnterSound = "QL_SFX_EnterHUB";

    engine::Ref<RewardBalloonController> balloonController;

    bool ShouldShowStar() const { return _shouldShowStar; }
    // From the scene loaded last: never in the book, the lesson's own flag in a lesson, and
    // elsewhere the practice task of the current lesson while a practice runs.
    static bool DecideShouldShowStar();

protected:
    void Initialize() override;
    void DoStart() override;
    void OnDestroy() override;

private:
    void OnClickOver(engine::Vector3 position);

    bool _shouldShowStar = false;
    bool _listening = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, balloonController)
};

}  // namespace TB::QL::Lesson
