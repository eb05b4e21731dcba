#pragma once

#include <functional>
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BalloonHouse/BalloonHouseChoice.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/TapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Minigame {

// The balloon-house game: balloons rise with the candidate characters under a pinyin sign; the
// right one is tied to the hanging house, which rises a little, a wrong one bursts. After the last
// question the house flies off into the sky and the camera follows it.
class BalloonHouseSceneCtrl : public BaseSceneControl {
public:
    engine::Ref<engine::Transform> BalloonHouse;
    engine::Ref<engine::Transform> BalloonRisePoint;
    engine::Ref<engine::Transform> BalloonFlyOutPoint;
    engine::Ref<Lesson::LessonAnimalHolder> AnimalHolder;
    engine::Ref<engine::Transform> PinYinGroup;
    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<engine::Transform> StartPoint, ShowPoint, OutPoint;
    engine::Ref<Core::TapInteractListener> birdFlyAway;
    engine::Ref<engine::Transform> rewardActivity;
    std::vector<engine::Ref<engine::Transform>> AttachPointList;

    // Run-time.
    engine::Ref<TapActivity> gameActivty;
    std::vector<engine::Vector3> DeltaPosList;
    std::vector<int> positionShuffle;
    int AttachPointIndex = 0;

    engine::Routine DoInstantiate() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    void playSucc(TapObject* tapped, std::function<void()> callback);
    void playFail(TapObject* tapped, std::function<void()> callback);

    // The house's rise this question: the remaining distance over the rounds still to play,
    // the current one counted; the whole distance once none is left.
    static engine::Vector3 RiseStep(const engine::Vector3& remaining, int rounds, int roundIndex);
    // The attach point after `index` among `count`, from the first again after the last.
    static int NextAttachPoint(int index, int count) { return count > 0 ? (index + 1) % count : 0; }
    // Balloon i's offset from the show point this question.
    engine::Vector3 OffsetOf(size_t i) const;
    // Won balloons tied to the house so far.
    int TiedBalloons() const { return _tied; }

private:
    engine::Routine corStartGame();
    engine::Routine corReloadGame();
    engine::Routine corEndGame();
    void Play(const char* sound);
    void Animate(const char* animation);
    void DrawArrangement();
    BalloonHouseChoice* Balloon(size_t i) const;

    int _tied = 0;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, BalloonHouse, BalloonRisePoint, BalloonFlyOutPoint, AnimalHolder, PinYinGroup, PinYinText, StartPoint,
                          ShowPoint, OutPoint, birdFlyAway, rewardActivity, AttachPointList)
};

}  // namespace TB::QL::Minigame
