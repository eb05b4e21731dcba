/*
 * Runs one reward flight from the release of its items to a single end. A coroutine makes the
 * small items one by one, and each item reports back through two callbacks: one when its flight is
 * done, one when it is tapped. Both lower a shared count at most once per item. Without a star
 * that count decides the end; with one, the end comes from the counted taps or from the big
 * balloon, whose own coroutine starts when the small release is through. EndFlight then stops both
 * coroutines before it bursts what is left.
 */
#include "app/lesson/RewardBalloonController.h"

#include <cmath>

#include "app/core/QLLogger.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Lesson {

namespace {

// " at 12.35 s": the run's clock, which a touch script's times follow.
std::string At() { return engine::Format(" at {0:F2} s", engine::Time::time()); }

}  // namespace

// The ratio is cut to a whole number before it is multiplied. With density 20, 1920 by 1080 (1.78)
// gives 20 items, 2340 by 1080 (2.17) gives 40, and a screen taller than wide gives 0. The height
// check keeps the division from a zero divisor.
int RewardBalloonController::GetBalloonCount() const {
    const int height = engine::Screen::height();
    if (height <= 0) return 0;
    return density * static_cast<int>(static_cast<float>(engine::Screen::width()) / static_cast<float>(height));
}

void RewardBalloonController::ReleaseSmallBalloons(std::function<void()> finish, bool needToReleaseBigBalloon) {
    FinishCallback = std::move(finish);
    _needToReleaseBigBalloon = needToReleaseBigBalloon;
    const int height = engine::Screen::height();
    // The aspect ratio times 5, so 8.89 at 1920 by 1080. It is handed to each prefab's
    // GetRandomStartPosition; RewardCandy, for one, draws x between minus and plus this value.
    _screenWidth = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) * 5.0f : 0.0f;
    const int total = GetBalloonCount();
    // The count starts at the full total, so items not yet made are already in it.
    _currentBalloonCount = total;
    StopReleaseSmallBalloons();
    engine::Ref<RewardBalloonController> self(this);
    DelayInvoker::CancelInvoke(_startCountInvoke);
    _startCountInvoke = DelayInvoker::Invoke(this, StartCountDelay, [self] {
        if (self) self->_startCount = true;
    });
    engine::Debug::Log(std::string(ClassName) + ": releasing " + std::to_string(total) + " items" +
                       (needToReleaseBigBalloon ? " and the star balloon" : "") + At());
    _releaseRoutine = StartCoroutine(ReleaseRoutine(total));
}

// Only further releases stop; items already made keep flying and their callbacks still count.
void RewardBalloonController::StopReleaseSmallBalloons() {
    if (_releaseRoutine) StopCoroutine(_releaseRoutine);
    _releaseRoutine = {};
}

void RewardBalloonController::StopReleaseBigBalloon() {
    if (_bigBalloonRoutine) StopCoroutine(_bigBalloonRoutine);
    _bigBalloonRoutine = {};
}

// The position is relative to the controller, the copy's parent. Null comes back when no copy is
// made or when the copy carries no FlyUpItem.
FlyUpItem* RewardBalloonController::MakeItem(const FlyUpItem* prefab, const engine::Vector3& localPosition) {
    engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), transform(), false);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(localPosition);
    // Templates wait inactive in the content.
    copy->SetActive(true);
    return copy->GetComponent<FlyUpItem>();
}

engine::Routine RewardBalloonController::ReleaseRoutine(int total) {
    // With duration 3 and density 20 an item comes every 0.15 s, so 40 items take 6 s: duration is
    // the time for `density` items, not for the whole flight.
    const float step = density > 0 ? duration / static_cast<float>(density) : 0.0f;
    int made = 0;
    for (int i = 0; i < total; ++i) {
        FlyUpItem* prefab =
            balloonPrefabs.empty() ? nullptr : balloonPrefabs[engine::Random::Range(0, static_cast<int>(balloonPrefabs.size()))].get();
        if (!prefab) {
            QLLogger::Log(ClassName, "find null reference in balloonPrefabs!", QLLogger::Type::Error);
            // An empty slot makes no item that could leave, so its share of the count is given
            // back here.
            --_currentBalloonCount;
        } else if (FlyUpItem* item = MakeItem(prefab, prefab->GetRandomStartPosition(_screenWidth))) {
            // The index is added to the copy's own order, so copies of one prefab do not share the
            // same sorting order.
            if (auto* renderer = item->GetComponentInChildren<engine::vector::VectorRenderer>(true))
                renderer->SetSortingOrder(renderer->sortingOrder() + i);
            balloons.emplace_back(item);
            ++made;
            engine::Ref<RewardBalloonController> self(this);
            engine::Ref<FlyUpItem> flying(item);
            item->FlyUp(
                0.0f,
                [self, flying] {
                    if (self) self->OnItemLeave(flying.get());
                },
                [self](FlyUpItem* burst) {
                    if (self) self->OnSmallBurst(burst);
                });
        }
        co_await engine::WaitForSeconds(step);
    }
    // The handle is dropped before the steps below, because a finish callback that starts a new
    // release would otherwise stop this coroutine while it is still running.
    _releaseRoutine = {};
    if (_needToReleaseBigBalloon) {
        ReleaseBigBalloon();
    } else if (made == 0) {
        // No item will ever go, so nothing else would end the flight.
        FinishWhenFewLeft();
    }
}

void RewardBalloonController::ReleaseBigBalloon() {
    // A second call replaces the running lifetime wait, so two of them never run side by side.
    StopReleaseBigBalloon();
    _bigBalloonRoutine = StartCoroutine(BigBalloonRoutine());
}

engine::Routine RewardBalloonController::BigBalloonRoutine() {
    FlyUpItem* big = bigBalloonPrefab ? MakeItem(bigBalloonPrefab.get(), BigBalloonStart) : nullptr;
    if (!big) {
        QLLogger::Log(ClassName, "no bigBalloonPrefab to release!", QLLogger::Type::Error);
        co_return;
    }
    balloons.emplace_back(big);
    engine::Ref<RewardBalloonController> self(this);
    // The finish callback is left empty and the big balloon is not part of the count; only its
    // burst or the end of its lifetime matters.
    big->FlyToFloat(0.0f, {}, [self](FlyUpItem* burst) {
        if (self) self->OnBigBurst(burst);
    });
    engine::Ref<FlyUpItem> bigRef(big);
    DelayInvoker::Invoke(this, BigBalloonTweenDelay, [bigRef] {
        if (!bigRef) return;
        if (auto* animation = bigRef->GetComponentInChildren<tween::TweenAnimation>(true)) animation->DORestart();
    });
    co_await engine::WaitForSeconds(BigBalloonLifetime);
    // The routine ends here: it must not be stopped from inside itself.
    _bigBalloonRoutine = {};
    if (bigRef) OnBigBurst(bigRef.get());
}

// The set remembers addresses. A balloon tapped in flight is entered by OnSmallBurst; when its
// finish callback comes later, the insert fails and OnItemLeave stops there.
bool RewardBalloonController::CountDown(const FlyUpItem* item) {
    if (!_countedDown.insert(item).second) return false;
    --_currentBalloonCount;
    return true;
}

void RewardBalloonController::Remove(const FlyUpItem* item) {
    // References whose item is gone are swept out along with the one asked for.
    std::erase_if(balloons, [item](const engine::Ref<FlyUpItem>& b) { return !b || b.get() == item; });
}

// With 40 items the 20th to leave brings the count to 20 and ends the flight; with 20 items the
// first one does.
void RewardBalloonController::FinishWhenFewLeft() {
    if (_needToReleaseBigBalloon || _currentBalloonCount > FinishCount || !FinishCallback) return;
    // The callback is moved out before it is called, so it runs once and may itself set a new one
    // through ReleaseSmallBalloons.
    auto finish = std::move(FinishCallback);
    FinishCallback = nullptr;
    finish();
}

void RewardBalloonController::OnItemLeave(FlyUpItem* item) {
    if (!CountDown(item)) return;
    FinishWhenFewLeft();
}

void RewardBalloonController::OnSmallBurst(FlyUpItem* item) {
    // The result is ignored on purpose: an item that has finished its rise can still be tapped,
    // and that tap counts towards the goal though the count does not fall again.
    CountDown(item);
    // Taken out of the list first, so that EndFlight does not burst the tapped item again.
    Remove(item);
    if (_startCount) ++_balloonClickCount;
    engine::Debug::Log(std::string(ClassName) + ": " + item->gameObject()->name() + " burst by a tap, " +
                       std::to_string(_balloonClickCount) + " counted, " + std::to_string(_currentBalloonCount) + " flying" + At());
    if (_needToReleaseBigBalloon && _balloonClickCount >= ballonClickGoal) {
        EndFlight(item);
        return;
    }
    FinishWhenFewLeft();
}

void RewardBalloonController::OnBigBurst(FlyUpItem* item) { EndFlight(item); }

void RewardBalloonController::EndFlight(FlyUpItem* item) {
    engine::Debug::Log(std::string(ClassName) + ": the flight ends with " + item->gameObject()->name() + At());
    StopReleaseSmallBalloons();
    StopReleaseBigBalloon();
    // The place is read before the bursts, and listeners of the event get it before the finish
    // callback runs.
    const engine::Vector3 where = item->transform()->position();
    ExplodeAllBalloon();
    AfterClickOverEvent.Invoke(where);
    if (FinishCallback) FinishCallback();
}

void RewardBalloonController::ExplodeAllBalloon() {
    // Taken first: a burst may reach the handlers above.
    auto all = std::move(balloons);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    balloons.clear();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (*it) (*it)->Explode();
}

void RewardBalloonController::OnDestroy() { DelayInvoker::CancelInvoke(_startCountInvoke); }

}  // namespace TB::QL::Lesson
