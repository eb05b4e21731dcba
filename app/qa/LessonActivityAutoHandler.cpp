/*
 * Plays a lesson activity by itself, sending simulated taps, drags and traced paths in place of a
 * child's finger. Dispatch picks a coroutine by the activity's dynamic type, and HandlerName asks
 * the same questions in the same order to report which one it is. The coroutines wait until the
 * activity takes input, send a gesture, pause and go on. Objects can vanish during such a wait, so
 * lists are copied into Refs and tested again afterwards. For activities played once, the
 * onlyWrong flag selects a wrong answer instead of right ones.
 */
#include "app/qa/LessonActivityAutoHandler.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/Activity.h"
#include "app/activities/CharacterWriting.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/WritingStroke.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/DragWriteActivity.h"
#include "app/lesson/activities/DrawingArea.h"
#include "app/lesson/activities/DrawingItem.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralDrawingActivity.h"
#include "app/lesson/activities/GeneralRotateActivity.h"
#include "app/lesson/activities/GeneralRotateObject.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/HoverActivity.h"
#include "app/lesson/activities/HoverArea.h"
#include "app/lesson/activities/HoverItem.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/activities/MiniReadActivity.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "app/lesson/hideandseek/HideAndSeekActivity.h"
#include "app/lesson/hideandseek/HideObject.h"
#include "app/lesson/activities/TapExplainActivity.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/media/SonelVoiceManager.h"
#include "app/qa/AutoHandlerGestures.h"
#include "app/qa/ChallengeAutoHandler.h"
#include "app/qa/DragMatchAutoHandler.h"
#include "app/qa/MiniGameAutoHandler.h"
#include "app/qa/PracticeAutoHandler.h"
#include "app/qa/SceneAutoHandler.h"
#include "app/utils/AutoTouchSimulator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester {

namespace {

using Core::Activity;
using Lesson::InteractPlayType;
using engine::Ref;
using namespace Gestures;

// The steps of a tracing finger per frame, in world units, one per attempt at a stroke: a stroke
// follows a finger only near the tip of what it has traced.
constexpr float TraceSteps[] = {0.03f, 0.02f, 0.04f, 0.015f};
// The pace for hand-made strokes, which SplinePath samples and which get one attempt only.
constexpr float TraceStep = TraceSteps[0];

engine::Component* DragCollider(Lesson::LessonDragItem* item) { return item ? ColliderUnder(item->drag()) : nullptr; }

// --- Tap ----------------------------------------------------------------------------------

engine::Routine AutoFinishGeneralTap(Ref<Lesson::GeneralTapActivity> activity, bool onlyWrong) {
    co_await WaitInProgress(activity);
    // A checker's own flag gates nothing here: its collider delivers the touches.
    const auto enabled = [](Lesson::GeneralTapObject* o) { return o && Tappable(o->TapChecker()); };
    if (!activity) co_return;
    // Played until correct, the wrong objects are tapped first and then the right ones until the
    // activity finishes. With another play type a single tap is sent, on an object drawn at
    // random.
    if (activity->PlayType() == InteractPlayType::UntilCorrect) {
        for (Ref<Lesson::GeneralTapObject> wrong : activity->GetWrongTapObjects()) {
            while (activity && !activity->AllowTap()) co_await engine::NextFrame();
            // The wait above also ends when the activity is gone, so both cases are told apart
            // here before anything is touched.
            if (!activity || Finished(activity)) co_return;
            if (!enabled(wrong.get())) continue;
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            // A second has passed since the object was last tested, so it is tested again.
            if (wrong) Click(wrong->TapChecker());
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        }
        // The attempt counts whole passes over the right objects, and each tap of a pass hands the
        // same number to ClickInside.
        for (int attempt = 0; activity && !Finished(activity); ++attempt) {
            while (activity && !activity->AllowTap()) co_await engine::NextFrame();
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            if (!activity || Finished(activity)) co_return;
            // One at a time: touches of one frame reach an activity that takes one answer at a time.
            const auto corrects = activity->GetCorrectTapObjects();
            // The pass works on its own list of Refs, as it is suspended between taps and the
            // activity's objects may change meanwhile.
            std::vector<Ref<Lesson::GeneralTapObject>> open(corrects.begin(), corrects.end());
            for (Ref<Lesson::GeneralTapObject> correct : open) {
                while (activity && !Finished(activity) && !activity->AllowTap()) co_await engine::NextFrame();
                if (!activity || Finished(activity)) co_return;
                // An object that takes no touch at this moment is left for the next pass, which
                // asks the activity for its right objects again.
                if (!enabled(correct.get())) continue;
                ClickInside(correct->TapChecker(), attempt);
                co_await engine::WaitForSecondsRealtime(SecondsRealTime::Half);
            }
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        }
        co_return;
    }
    while (activity && !activity->AllowTap()) co_await engine::NextFrame();
    if (!activity) co_return;
    std::vector<Lesson::GeneralTapObject*> choices;
    // Right objects must be tappable to be chosen. Wrong ones are taken as they are, even a null
    // entry, which the test before the click catches.
    for (auto* object : onlyWrong ? activity->GetWrongTapObjects() : activity->GetCorrectTapObjects())
        if (onlyWrong || enabled(object)) choices.push_back(object);
    if (choices.empty()) co_return;
    // The distribution includes both of its ends, hence size - 1: three choices give an index from
    // 0 to 2. The empty list has to be turned away first, since 0 - 1 would wrap to the largest
    // size_t.
    Ref<Lesson::GeneralTapObject> chosen = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(Random())];
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (chosen) Click(chosen->TapChecker());
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
}

// --- Drag and attach ------------------------------------------------------------------------

// How a family drops its items: the collider it takes the item by, the end hold, and the pause
// after each drop (game or real time); the general kit also waits for a busy area.
struct DropStyle {
    // A plain function pointer, so that a family can take its items by another collider; the
    // connect cards put OwnDragCollider here.
    engine::Component* (*collider)(Lesson::LessonDragItem*) = DragCollider;
    float endHold = 1;
    float pause = SecondsRealTime::Two;
    // Read by Pause, and so by the right drops alone; WrongDrops pauses in real time whatever this
    // says.
    bool pauseInGameTime = false;
    // Also read by RightDrops alone; WrongDrops waits for the activity but not for the area.
    bool waitForArea = true;
};

// The style is taken by value: the coroutine's frame then holds its own copy across the wait,
// whatever becomes of the caller's object.
engine::Routine Pause(DropStyle style) {
    if (style.pauseInGameTime)
        co_await engine::WaitForSeconds(style.pause);
    else
        co_await engine::WaitForSecondsRealtime(style.pause);
}

engine::Routine Drop(Lesson::LessonDragItem* item, Lesson::LessonAttachArea* area, DropStyle style) {
    auto* collider = style.collider(item);
    // With a collider missing on either side no gesture is sent, and the caller's pause still
    // follows. The raw pointers are not used after the gesture wait, so item and area need not
    // outlive it.
    if (!collider || !area || !area->ColliderArea()) co_return;
    Touch().TriggerDrag(collider, area->ColliderArea(), AutoTouchEventType::TBInput, 0.1f, 0.1f, style.endHold);
    co_await GestureDone();
}

// The activity must not be null on entry, as its areas are read before the first test; the callers
// check it after their own last wait.
engine::Routine RightDrops(Ref<Lesson::GeneralAttachActivity> activity, DropStyle style = {}) {
    // Areas and items are shuffled in copies, which leaves the activity's own order alone and
    // varies the play from run to run.
    std::vector<Ref<Lesson::LessonAttachArea>> areas(activity->areas.begin(), activity->areas.end());
    Shuffle(areas);
    for (Ref<Lesson::LessonAttachArea> area : areas) {
        if (!area) continue;
        std::vector<Ref<Lesson::LessonDragItem>> items(area->allowedItems.begin(), area->allowedItems.end());
        Shuffle(items);
        for (Ref<Lesson::LessonDragItem> item : items) {
            while (activity && activity->Busy()) co_await engine::NextFrame();
            while (style.waitForArea && area && area->Busy()) co_await engine::NextFrame();
            // Tested after both waits, because either of them may have outlasted the activity. A
            // finished activity ends the whole routine, not just this area.
            if (!activity || Finished(activity)) co_return;
            if (!item || !area) continue;
            co_await Drop(item.get(), area.get(), style);
            co_await Pause(style);
        }
    }
}

// Compares by identity, not by content. The area is dereferenced at once, so callers must have
// ruled out null.
bool Allows(Lesson::LessonAttachArea* area, Lesson::LessonDragItem* item) {
    return std::any_of(area->allowedItems.begin(), area->allowedItems.end(), [item](const auto& a) { return a.get() == item; });
}

// Each item in list order onto the first area that does not take it.
engine::Routine WrongDrops(Ref<Lesson::GeneralAttachActivity> activity, DropStyle style) {
    const std::vector<Ref<Lesson::LessonDragItem>> items(activity->AllItems().begin(), activity->AllItems().end());
    for (Ref<Lesson::LessonDragItem> item : items) {
        while (activity && activity->Busy()) co_await engine::NextFrame();
        if (!activity) co_return;
        if (!item) continue;
        Lesson::LessonAttachArea* wrongArea = nullptr;
        // With areas A, B and C of which only A allows the item, A is passed over and B is taken.
        // An item that every area allows has no wrong place and is skipped below.
        for (const auto& area : activity->areas)
            if (area && !Allows(area.get(), item.get())) {
                wrongArea = area.get();
                break;
            }
        if (!wrongArea) continue;
        co_await Drop(item.get(), wrongArea, style);
        co_await engine::WaitForSecondsRealtime(style.pause);
    }
}

engine::Routine GeneralDrag(Ref<Lesson::GeneralAttachActivity> activity, bool onlyWrong) {
    while (activity && !InProgress(activity)) co_await engine::NextFrame();
    if (!activity) co_return;
    // Played until correct, every item that has a wrong place visits it before the right drops
    // begin; mistakes do not end this play type. Otherwise the run is either all right drops or
    // one single wrong drop.
    if (activity->PlayType() == InteractPlayType::UntilCorrect) {
        co_await WrongDrops(activity, {});
        if (activity) co_await RightDrops(activity);
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (!activity) co_return;
    if (!onlyWrong) {
        co_await RightDrops(activity);
        co_return;
    }
    // The single wrong drop: shuffling makes the first area a random one, and the first item in
    // list order that it does not allow is dropped there.
    std::vector<Ref<Lesson::LessonAttachArea>> areas(activity->areas.begin(), activity->areas.end());
    Shuffle(areas);
    if (areas.empty() || !areas.front()) co_return;
    Ref<Lesson::LessonAttachArea> area = areas.front();
    const std::vector<Ref<Lesson::LessonDragItem>> items(activity->AllItems().begin(), activity->AllItems().end());
    for (Ref<Lesson::LessonDragItem> item : items) {
        while (activity && activity->Busy()) co_await engine::NextFrame();
        if (!activity || !area) co_return;
        // If the area allows every item, the loop runs out and nothing is dropped.
        if (!item || Allows(area.get(), item.get())) continue;
        co_await Drop(item.get(), area.get(), {});
        co_return;
    }
}

// --- Connect words --------------------------------------------------------------------------

// The connect cards' halves are taken by the collider on their drag component itself.
engine::Component* OwnDragCollider(Lesson::LessonDragItem* item) {
    // Looks on the drag component's own object, where the default DragCollider goes through
    // ColliderUnder instead.
    auto* drag = item ? item->drag() : nullptr;
    return drag ? drag->GetComponent<engine::Collider2D>() : nullptr;
}

// The envelopes first (each once it takes a tap, or once the cards came out without them), then
// a wrong drop per half and the right ones.
engine::Routine AutoFinishConnectWords(Ref<Lesson::ConnectCardsActivity> activity) {
    if (!activity) co_return;
    const std::vector<Ref<Lesson::ConnectWordsEnvelope>> envelopes(activity->Envelops().begin(), activity->Envelops().end());
    for (Ref<Lesson::ConnectWordsEnvelope> envelope : envelopes) {
        while (activity && envelope && !Finished(activity) && !envelope->CanTap() && activity->Busy()) co_await engine::NextFrame();
        if (!activity || Finished(activity)) co_return;
        if (!envelope) continue;
        // The wait can also end because the activity is no longer busy, with the envelope still
        // taking no tap, so this is asked again before clicking.
        if (envelope->CanTap()) Click(envelope->GetTapChecker());
        co_await engine::WaitForSeconds(Seconds::Two);
    }
    if (!activity) co_return;
    // Held a second on its card, and on a card that is ready, as the attach family does: a half
    // let go sooner is still on its way to the card and lands on nothing.
    DropStyle style{OwnDragCollider, 1, SecondsRealTime::Half, false, true};
    co_await WrongDrops(activity, style);
    if (!activity) co_return;
    // Changed only now, but it would make no difference earlier: WrongDrops does not read it. From
    // here the half second after each right drop runs in game time.
    style.pauseInGameTime = true;
    co_await RightDrops(activity, style);
}

// --- Writing --------------------------------------------------------------------------------

// The stroke's centre line from where its tracing starts to its end, sampled on the spline itself
// so that the finger never moves more than TraceStep world units a frame, in screen points.
std::vector<engine::Vector2> TracePath(SVGCharacter::CharacterWritingStroke* stroke, float traceStep) {
    // An empty path tells the caller that there is nothing to trace, either for want of a spline
    // or because the stroke has fewer than two points.
    std::vector<engine::Vector2> path;
    auto* spline = stroke->spline.get();
    const auto points = stroke->GetWritingPoints(engine::splines::SplineComputer::Space::World);
    if (!spline || points.size() < 2) return path;
    // The first and last points lie outside the traced span.
    engine::splines::SplineSample start, end;
    // A stroke of four points starts at the second one; a stroke of just two has nothing but its
    // first to start from. Projecting turns the points into percentages along the spline, which
    // the sampling below needs.
    spline->Project(points[points.size() > 2 ? 1 : 0], start);
    spline->Project(points.back(), end);
    // An end that projects before the start is pulled up to it, so the finger never runs
    // backwards. The span then has no length and yields two equal points.
    const double from = start.percent, to = std::max(end.percent, start.percent);
    const float length = spline->CalculateLength(from, to);
    // A length of 1 at a step of 0.03 gives 33.3, rounded up to 34 steps and so 35 points, about
    // 0.029 units apart. At least one step is kept, as the loop divides by this number.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / traceStep)));
    for (int s = 0; s <= steps; ++s) path.push_back(Screen(spline->EvaluatePosition(from + (to - from) * s / steps)));
    return path;
}

engine::Routine TraceWriting(Ref<SVGCharacter::SVGCharacterWriting> writing, Ref<Activity> activity) {
    if (!writing) co_return;
    // The index in this list is compared with the writing's CurrentStrokeIndex, so the order must
    // stay that of the writing.
    const auto strokes = writing->StrokeList();
    for (int i = 0; i < static_cast<int>(strokes.size()); ++i) {
        // Each stroke takes a finger once the one before it is written.
        while (writing && activity && writing->CurrentStrokeIndex() < i) co_await engine::NextFrame();
        if (!writing || !activity || Finished(activity)) co_return;
        // The stroke was already written, for instance before this routine reached it.
        if (writing->CurrentStrokeIndex() > i) continue;
        co_await engine::WaitForSeconds(Seconds::Two);
        Ref<SVGCharacter::CharacterWritingStroke> stroke = strokes[i];
        // A stroke the finger left unfinished is traced again at another pace.
        for (float traceStep : TraceSteps) {
            // Asked at every attempt, since the previous one was suspended for the whole trace and
            // a second more.
            if (!stroke || !writing || !activity) co_return;
            const auto path = TracePath(stroke.get(), traceStep);
            // Without a usable path another pace would not help, so the attempts for this stroke
            // end.
            if (path.size() < 2) break;
            // One step of the path per frame at 60 frames a second: 35 points are 34 steps and
            // take about 0.57 seconds. A smaller step makes more points and therefore a slower
            // finger.
            Touch().TriggerTBInputDrag(path, static_cast<float>(path.size() - 1) / 60.0f);
            co_await GestureDone();
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            // The index leaving i is the sign that the stroke was accepted. While it stays, the
            // next of the four paces is tried; for a length of 1 the last one, 0.015, takes 67
            // steps or about 1.1 seconds.
            if (!writing || writing->CurrentStrokeIndex() != i || Finished(activity)) break;
        }
    }
}

// Unlike TracePath this covers the whole spline, from 0 to 1, without looking for a narrower
// traced span. A null spline gives an empty path.
std::vector<engine::Vector2> SplinePath(engine::splines::SplineComputer* spline) {
    std::vector<engine::Vector2> path;
    if (!spline) return path;
    const int steps = std::max(1, static_cast<int>(std::ceil(spline->CalculateLength() / TraceStep)));
    // The cast makes this a floating division; between two ints every s below steps would give 0
    // and the finger would rest at the start. A length of 0.5 makes 17 steps and 18 points.
    for (int s = 0; s <= steps; ++s) path.push_back(Screen(spline->EvaluatePosition(static_cast<double>(s) / steps)));
    return path;
}

// A hand-made writing's strokes, each traced once it is the one being drawn.
engine::Routine TraceCustomWriting(Ref<SVGCharacter::CharacterWriting> writing, Ref<Activity> activity) {
    if (!writing) co_return;
    const auto strokes = writing->Strocks();
    for (Ref<SVGCharacter::WritingStroke> stroke : strokes) {
        using State = SVGCharacter::WritingStroke::StrokState;
        while (stroke && activity && !Finished(activity) && stroke->CurState == State::Unstart) co_await engine::NextFrame();
        if (!stroke || !activity || Finished(activity)) co_return;
        // The wait above ends on any state other than Unstart, so a stroke already done arrives
        // here too and needs no finger.
        if (stroke->CurState == State::Done) continue;
        co_await engine::WaitForSeconds(Seconds::Two);
        if (!stroke) co_return;
        const auto path = SplinePath(stroke->TheSplineComputer.get());
        // A stroke without a spline to follow is left as it is, and the next one is waited for in
        // its turn.
        if (path.size() < 2) continue;
        Touch().TriggerTBInputDrag(path, static_cast<float>(path.size() - 1) / 60.0f);
        co_await GestureDone();
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Small);
    }
}

// The writings are made while the step runs: each is traced as it shows.
template <class WritingActivity>
engine::Routine TraceShownWritings(Ref<WritingActivity> activity) {
    // Both the count of writings traced and the index of the next one, which holds as long as new
    // writings are added at the end of the list.
    std::size_t written = 0;
    while (activity && !Finished(Ref<Activity>(activity.get()))) {
        // Fetched again each round, because the list may have grown or moved while the last
        // writing was traced. TraceWriting receives its own Ref, so it does not depend on this
        // reference.
        const auto& writings = activity->CharacterWritings();
        if (written < writings.size()) {
            co_await TraceWriting(writings[written], Ref<Activity>(activity.get()));
            ++written;
            // Goes straight to the next writing if it is there already; the frame's wait is only
            // for when all those shown are traced.
            continue;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AutoFinishWriteCharacterLesson(Ref<Lesson::WriteCharacterLesson> activity) {
    while (activity && !activity->Running() && !Finished(activity)) co_await engine::NextFrame();
    // Hand-made writings take precedence: if there are any, they alone are traced and the routine
    // ends without looking at the others.
    if (activity && !activity->CustomWritings().empty()) {
        const std::vector<Ref<SVGCharacter::CharacterWriting>> custom(activity->CustomWritings().begin(),
                                                                      activity->CustomWritings().end());
        for (Ref<SVGCharacter::CharacterWriting> writing : custom) co_await TraceCustomWriting(writing, Ref<Activity>(activity.get()));
        co_return;
    }
    co_await TraceShownWritings(activity);
}

// The drag-write form: each stroke's object is drawn along its stroke, as the writing asks.
engine::Routine AutoFinishDragWrite(Ref<Lesson::DragWriteActivity> activity) {
    while (activity && !activity->Running() && !Finished(activity)) co_await engine::NextFrame();
    co_await TraceShownWritings(activity);
}

// --- Reading --------------------------------------------------------------------------------

engine::Routine AutoFinishReadCharacter(Ref<Lesson::ReadCharacterLesson> activity) {
    // With the microphone the step hears its reading by itself; without, its warning is answered.
    if (SonelVoice::SonelVoiceManager::Instance().HasPermissions()) co_return;
    // Looks for the warning three times, at once and after one and two seconds, then gives up.
    for (int attempt = 0; attempt < 3 && activity; ++attempt) {
        if (activity->WarningOnScreen()) {
            // The button is found by its path in the scene, so a changed popup layout means no
            // click. The routine ends after the first warning seen, clicked or not.
            if (auto* button = engine::GameObject::Find("PopupContainer/Buttons/LeftButton"))
                Touch().TriggerClick(button->transform(), AutoTouchEventType::EventSystem, 0);
            co_return;
        }
        co_await engine::WaitForSeconds(Seconds::One);
    }
}

// --- Mini reading -----------------------------------------------------------------------------

// Each page is turned by a tap once its sentence has been read.
engine::Routine AutoFinishMiniReading(Ref<Lesson::MiniReadActivity> activity) {
    // The number of pages is fixed at the start, one tap for each; a null activity counts as none
    // and the loop is never entered.
    const std::size_t pages = activity ? activity->PageMsgs().size() : 0;
    for (std::size_t page = 0; page < pages; ++page) {
        while (activity && !Finished(activity) && !activity->AllowTap()) co_await engine::NextFrame();
        if (!activity || Finished(activity)) co_return;
        if (auto* tapper = activity->Tapper()) Click(tapper->GetComponentInChildren<Core::TapChecker>(true));
        co_await engine::WaitForSeconds(Seconds::One);
    }
}

// --- Explaining ------------------------------------------------------------------------------

// Every picture waits for a tap on the activity's checker; tapped once a second until it ends.
engine::Routine AutoFinishTapExplain(Ref<Lesson::TapExplainActivity> activity) {
    co_await WaitInProgress(activity);
    // The loop has no step of its own: attempt grows only when a tap is really sent, not in the
    // seconds when the checker cannot be tapped.
    for (int attempt = 0; activity && !Finished(activity);) {
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        if (!activity) co_return;
        auto* checker = activity->tapchecker.get();
        if (Tappable(checker)) ClickInside(checker, attempt++);
    }
}

// --- Hide and seek -------------------------------------------------------------------------

engine::Routine AutoFinishHideAndSeek(Ref<Lesson::HideAndSeekActivity> activity) {
    if (!activity) co_return;
    // Wrong objects go in first. Once the game is finished the loop returns, so any placed after
    // the last right one would never be tapped.
    std::vector<Ref<Lesson::HideObject>> order;
    for (auto* wrong : activity->GetWrongObjects()) order.push_back(wrong);
    for (auto* right : activity->GetCorrectObjects()) order.push_back(right);
    for (Ref<Lesson::HideObject> object : order) {
        while (activity && !Finished(activity) && !activity->canInteracte()) co_await engine::NextFrame();
        if (!activity || Finished(activity)) co_return;
        if (object) Click(object->TapChecker());
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Half);
    }
}

// --- Hover ----------------------------------------------------------------------------------

engine::Routine AutoFinishHover(Ref<Lesson::HoverActivity> activity) {
    if (!activity) co_return;
    const std::vector<Ref<Lesson::HoverArea>> areas(activity->Areas().begin(), activity->Areas().end());
    for (Ref<Lesson::HoverArea> area : areas) {
        if (!area) continue;
        const std::vector<Ref<Lesson::HoverItem>> items(area->allowedItems.begin(), area->allowedItems.end());
        for (Ref<Lesson::HoverItem> item : items) {
            if (!item || !area) continue;
            // The share of each item depends on how many the area allows, so the size of the whole
            // list goes in, not the number still to come.
            const float hold = LessonActivityAutoHandler::HoverHold(static_cast<int>(items.size()), item->fillSpeed);
            while (activity && !activity->CanHover()) co_await engine::NextFrame();
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            // Unlike the test before the wait, which skips one item, losing something here ends
            // the whole routine.
            if (!activity || !item || !area || !item->Drag()) co_return;
            auto* collider = ColliderUnder(item->Drag());
            if (collider && area->colliderArea)
                Touch().TriggerDrag(collider, area->colliderArea.get(), AutoTouchEventType::TBInput, 0.1f, 0.1f, hold + 1);
            // Timed instead of waiting for the gesture: the three times given to the drag add up
            // to hold + 1.2 seconds, so hold + 2 outlasts it. It also passes when no drag was
            // sent.
            co_await engine::WaitForSecondsRealtime(hold + 2);
        }
    }
}

// --- Rotating -------------------------------------------------------------------------------

// A finger circling the object's centre once, the way that finishes it.
engine::Routine Circle(Ref<Lesson::GeneralRotateObject> object) {
    auto* collider = object ? object->DragConfig().TouchCollider() : nullptr;
    if (!collider) co_return;
    const engine::Bounds bounds = collider->bounds();
    const engine::Vector2 centre = Screen(bounds.center);
    const engine::Vector2 edge = Screen(bounds.center + engine::Vector3(bounds.extents.x, 0, 0));
    // The circle lies at 80 percent of the collider's half width on screen, but never under 20
    // pixels: a half width of 100 gives 80, while 15 would give 12 and is raised to 20.
    const float radius = std::max(20.0f, std::abs(edge.x - centre.x) * 0.8f);
    // Screen y grows upwards: clockwise runs through decreasing angles.
    const float direction = object->ClockwiseTriggerFinish() ? -1.0f : 1.0f;
    std::vector<engine::Vector2> path;
    constexpr int Points = 48;
    for (int i = 0; i <= Points; ++i) {
        // Starts at the top, a quarter turn from the x axis. Clockwise, a quarter of the way (i =
        // 12) brings the angle to 0, the right-hand side. The last point, i = 48, falls on the
        // first again and closes the circle.
        const float angle = 1.5707963f + direction * 6.2831853f * static_cast<float>(i) / Points;
        path.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    // 48 steps at 60 a second make a full turn in 0.8 seconds.
    Touch().TriggerTBInputDrag(path, static_cast<float>(Points) / 60.0f);
    co_await GestureDone();
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
}

engine::Routine AutoFinishRotate(Ref<Lesson::GeneralRotateActivity> activity) {
    co_await WaitInProgress(activity);
    while (activity && !activity->CanInteract() && !Finished(activity)) co_await engine::NextFrame();
    if (!activity) co_return;
    // Wrong ones first, each turned until it reports finished; then the right ones.
    for (Ref<Lesson::GeneralRotateObject> wrong : activity->GetWrongObjects()) {
        // Ten turns at most, so that a wrong object which never reports finished cannot hold up
        // the right ones.
        for (int turn = 0; turn < 10 && wrong && activity && !wrong->IsFinished(); ++turn) co_await Circle(wrong);
    }
    while (activity && !Finished(activity)) {
        Ref<Lesson::GeneralRotateObject> next;
        // The first unfinished object with an enabled collider is taken, so one object is turned
        // until it is done before the next gets its turn.
        for (auto* object : activity->GetCorrectObjects())
            if (object && !object->IsFinished() && object->DragConfig().TouchCollider() &&
                object->DragConfig().TouchCollider()->enabled()) {
                next = object;
                break;
            }
        if (!next) {
            // Nothing can be turned yet. Without this wait the loop would spin without ever giving
            // the engine a frame in which to change that.
            co_await engine::NextFrame();
            continue;
        }
        co_await Circle(next);
    }
}

// --- Drawing --------------------------------------------------------------------------------

// Rows from the top edge down every 0.2 world units, each left then right.
std::vector<engine::Vector3> Raster(const engine::Bounds& bounds) {
    std::vector<engine::Vector3> points;
    const float top = bounds.max().y, bottom = bounds.min().y;
    // From a top of 1.0 to a bottom of 0.5 the rows lie at 1.0, 0.8 and 0.6, six points in all;
    // the last row may stay up to 0.2 above the bottom. Bounds without height still get one row,
    // thanks to the test for an empty list.
    for (float y = top; y > bottom || points.empty(); y -= 0.2f) {
        points.push_back({bounds.min().x, y, 0});
        points.push_back({bounds.max().x, y, 0});
        if (y <= bottom) break;
    }
    return points;
}

// Covers one area with each of its brushes in turn, pausing for the given seconds after each. An
// area without a renderer has no bounds to cover and is skipped.
engine::Routine Paint(Ref<Lesson::DrawingArea> canvas, float after) {
    if (!canvas || !canvas->AreaRenderer) co_return;
    const auto raster = Raster(canvas->AreaRenderer->bounds());
    const std::vector<Ref<Lesson::DrawingItem>> brushes(canvas->DrawingBrushes.begin(), canvas->DrawingBrushes.end());
    for (Ref<Lesson::DrawingItem> brush : brushes) {
        if (!brush || !canvas) continue;
        std::vector<engine::Vector2> path;
        // A touch brush draws where the finger is, so the finger follows the rows themselves. Any
        // other brush has to be picked up first and carried.
        if (brush->ItemType == Lesson::DrawingItemType::Touch) {
            for (const auto& point : raster) path.push_back(Screen(point));
        } else {
            const engine::Vector3 self = brush->transform()->position();
            // Keeps the drawing point, not the brush's own position, on the rows. With the brush
            // at (2, 3) and its point at (1.5, 2.5) the offset is (0.5, 0.5), so to draw at (0, 0)
            // the brush is carried to (0.5, 0.5).
            const engine::Vector3 offset = brush->DrawPoint ? self - brush->DrawPoint->position() : engine::Vector3::zero();
            path.push_back(Screen(self));
            for (const auto& point : raster) path.push_back(Screen(point + offset));
        }
        // The path takes 4 seconds whatever its length, so a larger area is painted with a faster
        // finger.
        if (path.size() >= 2) Touch().TriggerTBInputDrag(path, 4);
        co_await GestureDone();
        co_await engine::WaitForSecondsRealtime(after);
    }
}

engine::Routine AutoFinishDrawing(Ref<Lesson::GeneralDrawingActivity> activity, bool onlyWrong) {
    if (!activity) co_return;
    auto correct = activity->GetCorrectAreas();
    auto wrong = activity->GetWrongAreas();
    Shuffle(correct);
    Shuffle(wrong);
    // Kept as Refs, since painting suspends for many seconds and an area may be gone when its turn
    // comes; Paint tests for that.
    std::vector<Ref<Lesson::DrawingArea>> right(correct.begin(), correct.end()), other(wrong.begin(), wrong.end());
    const bool once = activity->PlayType == InteractPlayType::Once;
    // Unless it is played once, every wrong area is painted before the right ones, and onlyWrong
    // is not consulted.
    if (!once) {
        for (auto& canvas : other) co_await Paint(canvas, SecondsRealTime::Six);
        for (auto& canvas : right) co_await Paint(canvas, SecondsRealTime::Six);
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    auto& list = onlyWrong ? other : right;
    // One area only, the first after shuffling and so a random one. An empty list ends the routine
    // with nothing painted.
    if (!list.empty()) co_await Paint(list.front(), SecondsRealTime::Four);
}

}  // namespace

// Lets code outside this file start the attach routine, which is otherwise local to it. A null
// activity makes a routine that ends at once.
engine::Routine LessonActivityAutoHandler::AutoFinishGeneralDrag(Lesson::GeneralAttachActivity* activity, bool onlyWrong) {
    return GeneralDrag(Ref<Lesson::GeneralAttachActivity>(activity), onlyWrong);
}

float LessonActivityAutoHandler::HoverHold(int itemsInArea, float fillSpeed) {
    if (itemsInArea <= 0 || fillSpeed <= 0) return 0;
    return 1.0f / static_cast<float>(itemsInArea) / fillSpeed;
}

// The order of these tests must match Dispatch, or the name reported would not be that of the
// routine that runs. An empty name means that no handler takes the activity.
std::string LessonActivityAutoHandler::HandlerName(Activity* activity) {
    if (MiniGameAutoHandler::PlayedByItsGame(activity)) return {};
    // Asked before the attach family: connect cards are attach activities too, and dynamic_cast
    // accepts derived types, so the later test would claim them.
    if (dynamic_cast<Lesson::ConnectCardsActivity*>(activity)) return "AutoFinishConnectWords";
    if (dynamic_cast<Lesson::GeneralTapActivity*>(activity)) return "AutoFinishGeneralTap";
    if (dynamic_cast<Lesson::GeneralAttachActivity*>(activity)) return "AutoFinishGeneralDrag";
    if (dynamic_cast<Lesson::DragWriteActivity*>(activity)) return "AutoFinishWriteCharacterLesson (drag-write)";
    if (dynamic_cast<Lesson::WriteCharacterLesson*>(activity)) return "AutoFinishWriteCharacterLesson";
    if (dynamic_cast<Lesson::ReadCharacterLesson*>(activity)) return "AutoFinishReadCharacter";
    if (dynamic_cast<Lesson::MiniReadActivity*>(activity)) return "AutoFinishMiniReading";
    if (dynamic_cast<Lesson::HoverActivity*>(activity)) return "AutoFinishHover";
    if (dynamic_cast<Lesson::GeneralRotateActivity*>(activity)) return "AutoFinishRotate";
    if (dynamic_cast<Lesson::TapExplainActivity*>(activity)) return "AutoFinishTapExplain";
    if (dynamic_cast<Lesson::HideAndSeekActivity*>(activity)) return "AutoFinishHideAndSeek";
    if (dynamic_cast<Lesson::GeneralDrawingActivity*>(activity)) return "AutoFinishDrawing";
    // The other handlers are asked in turn, and the first that gives a name has claimed the
    // activity.
    if (auto name = DragMatchAutoHandler::HandlerName(activity); !name.empty()) return name;
    if (auto name = PracticeAutoHandler::HandlerName(activity); !name.empty()) return name;
    if (auto name = ChallengeAutoHandler::HandlerName(activity); !name.empty()) return name;
    if (auto name = SceneAutoHandler::HandlerName(activity); !name.empty()) return name;
    return MiniGameAutoHandler::HandlerName(activity);
}

engine::Routine LessonActivityAutoHandler::Dispatch(Activity* activity, HandlerFlags& flags) {
    // Left to its own game, so an empty routine is returned before any type is looked at.
    if (MiniGameAutoHandler::PlayedByItsGame(activity)) return {};
    if (auto connect = As<Lesson::ConnectCardsActivity>(activity)) return AutoFinishConnectWords(connect);
    // The flag is copied into the routine here, so a change to flags after the start does not
    // reach it.
    if (auto tap = As<Lesson::GeneralTapActivity>(activity)) return AutoFinishGeneralTap(tap, flags.onlyWrong);
    if (auto attach = As<Lesson::GeneralAttachActivity>(activity)) return GeneralDrag(attach, flags.onlyWrong);
    if (auto dragWrite = As<Lesson::DragWriteActivity>(activity)) return AutoFinishDragWrite(dragWrite);
    if (auto write = As<Lesson::WriteCharacterLesson>(activity)) return AutoFinishWriteCharacterLesson(write);
    if (auto read = As<Lesson::ReadCharacterLesson>(activity)) return AutoFinishReadCharacter(read);
    if (auto book = As<Lesson::MiniReadActivity>(activity)) return AutoFinishMiniReading(book);
    if (auto hover = As<Lesson::HoverActivity>(activity)) return AutoFinishHover(hover);
    if (auto rotate = As<Lesson::GeneralRotateActivity>(activity)) return AutoFinishRotate(rotate);
    if (auto explain = As<Lesson::TapExplainActivity>(activity)) return AutoFinishTapExplain(explain);
    if (auto seek = As<Lesson::HideAndSeekActivity>(activity)) return AutoFinishHideAndSeek(seek);
    if (auto drawing = As<Lesson::GeneralDrawingActivity>(activity)) return AutoFinishDrawing(drawing, flags.onlyWrong);
    // The name serves as the test of who takes the activity, so a handler must give a name for
    // everything its own Dispatch can play.
    if (!DragMatchAutoHandler::HandlerName(activity).empty()) return DragMatchAutoHandler::Dispatch(activity);
    if (!PracticeAutoHandler::HandlerName(activity).empty()) return PracticeAutoHandler::Dispatch(activity, flags);
    if (!ChallengeAutoHandler::HandlerName(activity).empty()) return ChallengeAutoHandler::Dispatch(activity, flags);
    if (!SceneAutoHandler::HandlerName(activity).empty()) return SceneAutoHandler::Dispatch(activity, flags);
    // The last in line gets whatever nobody claimed, without being asked for a name first.
    return MiniGameAutoHandler::Dispatch(activity);
}

}  // namespace TB::QL::ContentTester
