#pragma once

#include <functional>
#include <set>
#include <vector>

#include "app/lesson/FlyUpItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// Drives a reward flight: `density` small items per whole unit of the screen's aspect ratio,
// one every duration / density seconds from random places below the screen, and, when a star is
// asked for, the big balloon after them. Without a star the flight's finish comes the first time
// the count of items still flying falls to 20 or less; with one it comes when `ballonClickGoal`
// items have been tapped (taps count from 4 s after the release began) or the big balloon bursts
// (tapped, or by itself 8 s after it appeared), and then everything bursts at once and
// AfterClickOverEvent tells where the deciding item was. Each item leaves the count once: a
// tapped balloon whose burst clip ends and whose rise ends later is not counted down again.
// A flight that makes no item at all ends with its release. Items are never destroyed here; they
// stay under the controller. Main thread only.
class RewardBalloonController : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "RewardBalloonController";
    // The count at which a flight without a star is over.
    static constexpr int FinishCount = 20;
    static constexpr float StartCountDelay = 4.0f;
    static constexpr float BigBalloonTweenDelay = 3.0f;
    static constexpr float BigBalloonLifetime = 8.0f;
    static inline const engine::Vector3 BigBalloonStart{0.0f, -10.0f, 0.0f};

    std::vector<engine::Ref<FlyUpItem>> balloonPrefabs;
    engine::Ref<FlyUpItem> bigBalloonPrefab;
    int density = 20;
    float duration = 3.0f;
    int ballonClickGoal = 10;

    std::function<void()> FinishCallback;
    // The items released and not yet burst by a tap.
    std::vector<engine::Ref<FlyUpItem>> balloons;
    engine::Event<engine::Vector3> AfterClickOverEvent;

    void ReleaseSmallBalloons(std::function<void()> finish, bool needToReleaseBigBalloon);
    void StopReleaseSmallBalloons();
    void StopReleaseBigBalloon();
    void ReleaseBigBalloon();
    // Every item still in `balloons` bursts (no callbacks), from the last to the first.
    void ExplodeAllBalloon();
    int GetBalloonCount() const;

    int BalloonClickCount() const { return _balloonClickCount; }
    int CurrentBalloonCount() const { return _currentBalloonCount; }
    bool StartCount() const { return _startCount; }
    float ScreenWidth() const { return _screenWidth; }

protected:
    void OnDestroy() override;

private:
    engine::Routine ReleaseRoutine(int total);
    engine::Routine BigBalloonRoutine();
    FlyUpItem* MakeItem(const FlyUpItem* prefab, const engine::Vector3& localPosition);
    // False when the item has been counted down before.
    bool CountDown(const FlyUpItem* item);
    void Remove(const FlyUpItem* item);
    void OnItemLeave(FlyUpItem* item);
    void OnSmallBurst(FlyUpItem* item);
    void OnBigBurst(FlyUpItem* item);
    void EndFlight(FlyUpItem* item);
    void FinishWhenFewLeft();

    float _screenWidth = 0.0f;
    int _balloonClickCount = 0;
    int _currentBalloonCount = 0;
    engine::Coroutine _releaseRoutine;
    engine::Coroutine _bigBalloonRoutine;
    engine::Coroutine _startCountInvoke;
    bool _needToReleaseBigBalloon = false;
    bool _startCount = false;
    std::set<const FlyUpItem*> _countedDown;

    ENGINE_FIELDS(balloonPrefabs, bigBalloonPrefab, density, duration, ballonClickGoal)
};

}  // namespace TB::QL::Lesson
