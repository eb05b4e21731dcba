/*
 * Plays five kinds of scene activity with simulated touches. Dispatch casts the activity to its
 * type and returns the matching coroutine, which waits until the activity is in progress and then
 * re-reads its state before each gesture until it finishes. Routines share no state with one
 * another; what they remember sits in their own locals. Objects can vanish while a routine is
 * suspended, so they are held as Refs and tested again after a wait.
 */
#include "app/qa/SceneAutoHandler.h"

#include <algorithm>
#include <cmath>

#include "TBFramework/common/Input/TBDrag.h"
#include "app/activities/Activity.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/scene/AttachItemsActivity.h"
#include "app/lesson/scene/DigHoleActivity.h"
#include "app/lesson/scene/RotateAttachItemsActivity.h"
#include "app/lesson/scene/TapAllActivity.h"
#include "app/lesson/scene/TapChooseActivity.h"
#include "app/qa/AutoHandlerGestures.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester {

namespace {

using Core::Activity;
using engine::Ref;
using namespace Gestures;

// The signed short way from `from` to `to`, in (-180, 180].
float ShortTurn(float from, float to) {
    // fmod keeps the sign of the difference and leaves it within 360 either way, so one correction
    // is enough: from 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn <= -180.0f) turn += 360.0f;
    if (turn > 180.0f) turn -= 360.0f;
    return turn;
}

float Angle(engine::Transform* transform) {
    // fmod can return a negative angle, which is lifted by a full turn: -30 becomes 330.
    float z = std::fmod(transform->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

// The first entry the test accepts, or none.
template <class T, class Test>
Ref<T> FirstWhere(const std::vector<Ref<T>>& list, Test test) {
    // Empty entries are skipped before the test runs, so a test may use its pointer without
    // checking it.
    for (const auto& each : list)
        if (each && test(each.get())) return each;
    return {};
}

// --- Choose a card ---------------------------------------------------------------------------

// Every wrong card once, then the right one until the activity ends (its reward runs first); with
// only-wrong a wrong card alone.
engine::Routine AutoFinishTapChoose(Ref<Lesson::TapChooseActivity> activity, bool onlyWrong) {
    co_await WaitInProgress(activity);
    if (!activity) co_return;
    // The cards are sorted into the routine's own lists, so the loops below do not walk the
    // activity's list across their waits.
    std::vector<Ref<Lesson::TapCollider>> wrong, right;
    for (const auto& collider : activity->tapColliders)
        if (collider) (collider->IsCorrect ? right : wrong).push_back(collider);
    for (Ref<Lesson::TapCollider> card : wrong) {
        while (activity && !Finished(activity) && card && !Tappable(card->tapChecker.get())) co_await engine::NextFrame();
        // The wait above also stops when the activity ends or the card disappears: the first ends
        // the routine, the second only skips this card.
        if (!activity || Finished(activity)) co_return;
        if (!card) continue;
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        if (card) Click(card->tapChecker.get());
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        if (onlyWrong) co_return;
    }
    // The attempt number grows with clicks sent, not with frames waited, because idle passes
    // continue before reaching it.
    for (int attempt = 0; activity && !Finished(activity);) {
        Ref<Lesson::TapCollider> card = FirstWhere(right, [](Lesson::TapCollider* c) { return Tappable(c->tapChecker.get()); });
        // While the reward plays, the routine keeps yielding frames instead of returning, so it
        // ends only when the activity does.
        if (!card || activity->IsPlayedReward()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        if (card) ClickInside(card->tapChecker.get(), attempt++);
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    }
}

// --- Hang pictures -----------------------------------------------------------------------------

engine::Routine DragOnto(TBCommon::TBDrag* item, engine::Collider2D* area) {
    auto* collider = ColliderUnder(item);
    // With either collider missing no touch is sent, and there is no gesture to wait for.
    if (!collider || !area) co_return;
    Touch().TriggerDrag(collider, area, AutoTouchEventType::TBInput, 0.1f, 0.5f, 1);
    co_await GestureDone();
}

// Each wrong item onto the first area (it flies home), then each item onto the first free area
// until every area holds one.
engine::Routine AutoFinishAttachItems(Ref<Lesson::AttachItemsActivity> activity, bool onlyWrong) {
    co_await WaitInProgress(activity);
    // An empty area list ends the routine here, since the wrong items below are dropped on the
    // front area.
    if (!activity || activity->attachAreas.empty()) co_return;
    const std::vector<Ref<TBCommon::TBDrag>> wrong(activity->wrongItems.begin(), activity->wrongItems.end());
    for (Ref<TBCommon::TBDrag> item : wrong) {
        while (activity && !Finished(activity) && item && !item->isActiveAndEnabled()) co_await engine::NextFrame();
        if (!activity || Finished(activity)) co_return;
        if (!item) continue;
        co_await DragOnto(item.get(), activity->attachAreas.front().get());
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Two);
        if (onlyWrong) co_return;
    }
    while (activity && !Finished(activity)) {
        // The raw pointer is looked up afresh on each pass and never kept across a pause of this
        // loop. An unattached slot with an empty area leaves it null, so the search goes on to the
        // next slot.
        engine::Collider2D* area = nullptr;
        for (std::size_t i = 0; i < activity->attachAreas.size() && !area; ++i)
            if (!activity->IsAttached(i)) area = activity->attachAreas[i].get();
        Ref<TBCommon::TBDrag> item = FirstWhere(activity->itemsToDrag, [](TBCommon::TBDrag* d) { return d->isActiveAndEnabled(); });
        // Settled items are off; the last one settled, the reward plays before the end.
        if (!area || !item) {
            co_await engine::NextFrame();
            continue;
        }
        co_await DragOnto(item.get(), area);
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Two);
    }
}

// --- Turn pictures upright -----------------------------------------------------------------------

// A finger down on the item, right of its centre, circles the centre by `sweep` degrees and
// holds still until the turn has caught up. (Near the centre the finger's angle is noise.)
std::vector<engine::Vector2> TurnPath(engine::Vector3 centre, float radius, float sweep) {
    std::vector<engine::Vector2> path;
    constexpr int Hold = 30;
    // Steps span at most 5 degrees, and there is at least one, so a zero sweep does not divide by
    // zero. A sweep of 90 gives 18 steps, hence 19 points, and 49 with the hold.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 5.0f)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = sweep * static_cast<float>(i) / static_cast<float>(steps) * 3.14159265f / 180.0f;
        path.push_back(Screen(centre + engine::Vector3(radius * std::cos(angle), radius * std::sin(angle), 0)));
    }
    for (int i = 0; i < Hold; ++i) path.push_back(path.back());
    return path;
}

// Each item turned until it snaps, the finger's sweep scaled by the drag's rotation speed; a turn
// that fell short (the turn eases after the finger) is finished by the next sweep.
engine::Routine AutoFinishRotateAttachItems(Ref<Lesson::RotateAttachItemsActivity> activity) {
    co_await WaitInProgress(activity);
    while (activity && !Finished(activity)) {
        Ref<TBCommon::TBDrag> item;
        for (std::size_t i = 0; i < activity->itemsToDrag.size() && !item; ++i)
            if (!activity->IsSnapped(i) && activity->itemsToDrag[i] && activity->itemsToDrag[i]->isActiveAndEnabled()) item = activity->itemsToDrag[i];
        auto* collider = ColliderUnder(item.get());
        if (!item || !collider) {
            co_await engine::NextFrame();
            continue;
        }
        // The turn is worked out from the item's present angle on each pass, which is how a later
        // sweep covers only what the earlier one left over.
        const float turn = SceneAutoHandler::SnapTurn(Angle(item->transform()), activity->attachAngles);
        // A rotation speed of zero counts as 1 to keep the division valid. At speed 2, a turn of
        // 90 needs a sweep of only 45.
        const float speed = item->Settings().rotationSpeed != 0.0f ? item->Settings().rotationSpeed : 1.0f;
        const float sweep = turn / speed;
        const engine::Bounds bounds = collider->bounds();
        // Basing the radius on the smaller extent keeps the circle within the item's narrower
        // side, so the press starts on the item and not beside it.
        const float radius = 0.6f * std::min(bounds.extents.x, bounds.extents.y);
        const auto path = TurnPath(item->transform()->position(), radius, sweep);
        // The duration follows the point count at 30 intervals a second: 49 points take 1.6
        // seconds, of which the hold is the last one. A longer sweep therefore takes longer
        // instead of moving faster.
        Touch().TriggerTBInputDrag(path, static_cast<float>(path.size() - 1) / 30.0f);
        co_await GestureDone();
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    }
}

// --- Dig holes ------------------------------------------------------------------------------

// Each hole once the animal stands still; a tap that found the animal walking is tried again.
engine::Routine AutoFinishDigHole(Ref<Lesson::DigHoleActivity> activity) {
    co_await WaitInProgress(activity);
    while (activity && !Finished(activity)) {
        // The lambda borrows the activity by reference, which holds because the search finishes
        // before the routine suspends again.
        Ref<Lesson::DigHoleActivityHole> next = FirstWhere(
            activity->holes, [&activity](Lesson::DigHoleActivityHole* h) { return !activity->IsDug(h) && Tappable(h->tapChecker.get()); });
        if (!next || activity->Moving()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        // The animal may have set off during the pause, so its state is read again. If the click
        // is skipped, the hole is still undug and a later pass can choose it again.
        if (next && activity && !activity->Moving()) Click(next->tapChecker.get());
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Half);
    }
}

// --- Tap every one ----------------------------------------------------------------------------

engine::Routine AutoFinishTapAll(Ref<Lesson::TapAllActivity> activity) {
    co_await WaitInProgress(activity);
    // Here the attempt number counts passes over the whole list, so objects clicked in the same
    // pass share it, and an object still untapped gets a higher one next time.
    for (int attempt = 0; activity && !Finished(activity); ++attempt) {
        bool tapped = false;
        // The pass walks a copy because it suspends between objects, and a change to the
        // activity's own list would upset the iteration.
        const std::vector<Ref<Lesson::TapAllActivityObject>> objects(activity->tapObjects.begin(), activity->tapObjects.end());
        for (Ref<Lesson::TapAllActivityObject> object : objects) {
            if (!activity || Finished(activity)) co_return;
            if (!object || object->Tapped() || !Tappable(object->tapChecker.get())) continue;
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            if (object) ClickInside(object->tapChecker.get(), attempt);
            tapped = true;
        }
        // A pass that found nothing to tap has not suspended yet. Without the frame wait here the
        // loop would spin and block the main thread.
        if (tapped)
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        else
            co_await engine::NextFrame();
    }
}

}  // namespace

float SceneAutoHandler::SnapTurn(float z, const std::vector<float>& attachAngles) {
    constexpr float Inside = Lesson::RotateAttachItemsActivity::SnapRange / 2;
    // Marks that best holds a real turn; its starting 0 would otherwise beat every candidate.
    bool found = false;
    float best = 0;
    for (float angle : attachAngles) {
        // Were the snap range 10, an angle of 90 would be aimed at 95, and 358 at 353, since 363
        // would pass the full turn.
        const float aim = angle + Inside < 360.0f ? angle + Inside : angle - Inside;
        const float turn = ShortTurn(z, aim);
        // The smallest turn in either direction wins, and on a tie the earlier angle stays. With
        // aims of 5 and 95, an item at 80 compares -75 with 15 and turns 15.
        if (!found || std::abs(turn) < std::abs(best)) best = turn;
        found = true;
    }
    return best;
}

// The casts run in the same order as in Dispatch. Both take the first match, so a type added to
// one needs the same place in the other for name and routine to agree.
std::string SceneAutoHandler::HandlerName(Activity* activity) {
    if (dynamic_cast<Lesson::TapChooseActivity*>(activity)) return "AutoFinishTapChoose";
    if (dynamic_cast<Lesson::AttachItemsActivity*>(activity)) return "AutoFinishAttachItems";
    if (dynamic_cast<Lesson::RotateAttachItemsActivity*>(activity)) return "AutoFinishRotateAttachItems";
    if (dynamic_cast<Lesson::DigHoleActivity*>(activity)) return "AutoFinishDigHole";
    if (dynamic_cast<Lesson::TapAllActivity*>(activity)) return "AutoFinishTapAll";
    return {};
}

// Only the first two routines have wrong answers to play, so only they receive the flag. It is
// passed by value, and changing it later does not affect a routine already created.
engine::Routine SceneAutoHandler::Dispatch(Activity* activity, HandlerFlags& flags) {
    if (auto choose = As<Lesson::TapChooseActivity>(activity)) return AutoFinishTapChoose(choose, flags.onlyWrong);
    if (auto attach = As<Lesson::AttachItemsActivity>(activity)) return AutoFinishAttachItems(attach, flags.onlyWrong);
    if (auto rotate = As<Lesson::RotateAttachItemsActivity>(activity)) return AutoFinishRotateAttachItems(rotate);
    if (auto dig = As<Lesson::DigHoleActivity>(activity)) return AutoFinishDigHole(dig);
    if (auto tapAll = As<Lesson::TapAllActivity>(activity)) return AutoFinishTapAll(tapAll);
    return {};
}

}  // namespace TB::QL::ContentTester
