#include "app/qa/LessonActivityAutoHandler.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/Activity.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/HoverActivity.h"
#include "app/lesson/activities/HoverArea.h"
#include "app/lesson/activities/HoverItem.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/media/SonelVoiceManager.h"
#include "app/qa/MiniGameAutoHandler.h"
#include "app/utils/AutoTouchSimulator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::ContentTester {

namespace {

using Core::Activity;
using Lesson::InteractPlayType;
using engine::Ref;

// Game time, scaled with the run.
namespace Seconds {
constexpr float Half = 0.5f, One = 1, Two = 2;
}
// Real time, whatever the run's speed.
namespace SecondsRealTime {
constexpr float Small = 0.2f, Half = 0.5f, One = 1, Two = 2, Four = 4, Six = 6;
}

// The largest step of a tracing finger per frame, in world units: a stroke follows a finger only
// near the tip of what it has traced.
constexpr float TraceStep = 0.03f;

AutoTouchSimulator& Touch() { return *AutoTouchSimulator::Instance(); }

std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

// Fisher–Yates from the last element down.
template <class T>
void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i-- > 1;) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(items[i], items[pick(Random())]);
    }
}

bool InProgress(const Ref<Activity>& activity) {
    return activity && activity->State() == Activity::ActivityState::InProgress;
}
bool Finished(const Ref<Activity>& activity) { return !activity || activity->State() == Activity::ActivityState::Finished; }

engine::Routine WaitInProgress(Ref<Activity> activity) {
    while (activity && activity->State() < Activity::ActivityState::InProgress) co_await engine::NextFrame();
}

engine::Vector2 Screen(const engine::Vector3& world) {
    auto* camera = engine::Camera::main();
    const engine::Vector3 point = camera ? camera->WorldToScreenPoint(world) : world;
    return {point.x, point.y};
}

void Click(Core::TapChecker* checker) {
    if (checker && checker->GetCollider()) Touch().TriggerClick(checker->GetCollider(), AutoTouchEventType::TBInput, 0);
}

engine::Component* DragCollider(Lesson::LessonDragItem* item) {
    auto* drag = item ? item->drag() : nullptr;
    if (!drag) return nullptr;
    return drag->GetComponentInChildren<engine::Collider2D>(true);
}

// Waits for a simulated gesture to end: every touch given back. (Waits here are plain loops: a
// lambda with captures inside a co_await expression is destroyed twice by this compiler.)
engine::Routine GestureDone() {
    co_await engine::NextFrame();
    while (Touch().touchesInProgress() > 0) co_await engine::NextFrame();
}

// --- Tap ----------------------------------------------------------------------------------

engine::Routine AutoFinishGeneralTap(Ref<Lesson::GeneralTapActivity> activity, bool onlyWrong) {
    co_await WaitInProgress(activity);
    const auto enabled = [](Lesson::GeneralTapObject* o) { return o && o->TapChecker() && o->TapChecker()->enabled(); };
    if (!activity) co_return;
    if (activity->PlayType() == InteractPlayType::UntilCorrect) {
        for (Ref<Lesson::GeneralTapObject> wrong : activity->GetWrongTapObjects()) {
            while (activity && !activity->AllowTap()) co_await engine::NextFrame();
            if (!activity || Finished(activity)) co_return;
            if (!enabled(wrong.get())) continue;
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            if (wrong) Click(wrong->TapChecker());
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        }
        while (activity && !Finished(activity)) {
            while (activity && !activity->AllowTap()) co_await engine::NextFrame();
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            if (!activity || Finished(activity)) co_return;
            for (auto* correct : activity->GetCorrectTapObjects())
                if (enabled(correct)) Click(correct->TapChecker());
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
        }
        co_return;
    }
    while (activity && !activity->AllowTap()) co_await engine::NextFrame();
    if (!activity) co_return;
    std::vector<Lesson::GeneralTapObject*> choices;
    for (auto* object : onlyWrong ? activity->GetWrongTapObjects() : activity->GetCorrectTapObjects())
        if (onlyWrong || enabled(object)) choices.push_back(object);
    if (choices.empty()) co_return;
    Ref<Lesson::GeneralTapObject> chosen = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(Random())];
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (chosen) Click(chosen->TapChecker());
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
}

// --- Drag and attach ------------------------------------------------------------------------

engine::Routine Drop(Lesson::LessonDragItem* item, Lesson::LessonAttachArea* area, float start, float move, float end) {
    auto* collider = DragCollider(item);
    if (!collider || !area || !area->ColliderArea()) co_return;
    Touch().TriggerDrag(collider, area->ColliderArea(), AutoTouchEventType::TBInput, start, move, end);
    co_await GestureDone();
}

engine::Routine RightDrops(Ref<Lesson::GeneralAttachActivity> activity, float wait) {
    std::vector<Ref<Lesson::LessonAttachArea>> areas(activity->areas.begin(), activity->areas.end());
    Shuffle(areas);
    for (Ref<Lesson::LessonAttachArea> area : areas) {
        if (!area) continue;
        std::vector<Ref<Lesson::LessonDragItem>> items(area->allowedItems.begin(), area->allowedItems.end());
        Shuffle(items);
        for (Ref<Lesson::LessonDragItem> item : items) {
            while (activity && activity->Busy()) co_await engine::NextFrame();
            while (area && area->Busy()) co_await engine::NextFrame();
            if (!activity || Finished(activity)) co_return;
            if (!item || !area) continue;
            co_await Drop(item.get(), area.get(), 0.1f, 0.1f, 1);
            co_await engine::WaitForSecondsRealtime(wait);
        }
    }
}

bool Allows(Lesson::LessonAttachArea* area, Lesson::LessonDragItem* item) {
    return std::any_of(area->allowedItems.begin(), area->allowedItems.end(), [item](const auto& a) { return a.get() == item; });
}

engine::Routine AutoFinishGeneralDrag(Ref<Lesson::GeneralAttachActivity> activity, bool onlyWrong) {
    while (activity && !InProgress(activity)) co_await engine::NextFrame();
    if (!activity) co_return;
    if (activity->PlayType() == InteractPlayType::UntilCorrect) {
        const std::vector<Ref<Lesson::LessonDragItem>> items(activity->AllItems().begin(), activity->AllItems().end());
        for (Ref<Lesson::LessonDragItem> item : items) {
            while (activity && activity->Busy()) co_await engine::NextFrame();
            if (!activity) co_return;
            if (!item) continue;
            Lesson::LessonAttachArea* wrongArea = nullptr;
            for (const auto& area : activity->areas)
                if (area && !Allows(area.get(), item.get())) {
                    wrongArea = area.get();
                    break;
                }
            if (!wrongArea) continue;
            co_await Drop(item.get(), wrongArea, 0.1f, 0.1f, 1);
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::Two);
        }
        if (activity) co_await RightDrops(activity, SecondsRealTime::Two);
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
    if (!activity) co_return;
    if (!onlyWrong) {
        co_await RightDrops(activity, SecondsRealTime::Two);
        co_return;
    }
    std::vector<Ref<Lesson::LessonAttachArea>> areas(activity->areas.begin(), activity->areas.end());
    Shuffle(areas);
    if (areas.empty() || !areas.front()) co_return;
    Ref<Lesson::LessonAttachArea> area = areas.front();
    const std::vector<Ref<Lesson::LessonDragItem>> items(activity->AllItems().begin(), activity->AllItems().end());
    for (Ref<Lesson::LessonDragItem> item : items) {
        while (activity && activity->Busy()) co_await engine::NextFrame();
        if (!activity || !area) co_return;
        if (!item || Allows(area.get(), item.get())) continue;
        co_await Drop(item.get(), area.get(), 0.1f, 0.1f, 1);
        co_return;
    }
}

// --- Writing --------------------------------------------------------------------------------

// The stroke's centre line from where its tracing starts to its end, sampled on the spline itself
// so that the finger never moves more than TraceStep world units a frame, in screen points.
std::vector<engine::Vector2> TracePath(SVGCharacter::CharacterWritingStroke* stroke) {
    std::vector<engine::Vector2> path;
    auto* spline = stroke->spline.get();
    const auto points = stroke->GetWritingPoints(engine::splines::SplineComputer::Space::World);
    if (!spline || points.size() < 2) return path;
    // The first and last points lie outside the traced span.
    engine::splines::SplineSample start, end;
    spline->Project(points[points.size() > 2 ? 1 : 0], start);
    spline->Project(points.back(), end);
    const double from = start.percent, to = std::max(end.percent, start.percent);
    const float length = spline->CalculateLength(from, to);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / TraceStep)));
    for (int s = 0; s <= steps; ++s) path.push_back(Screen(spline->EvaluatePosition(from + (to - from) * s / steps)));
    return path;
}

engine::Routine TraceWriting(Ref<SVGCharacter::SVGCharacterWriting> writing, Ref<Activity> activity) {
    if (!writing) co_return;
    const auto strokes = writing->StrokeList();
    for (int i = 0; i < static_cast<int>(strokes.size()); ++i) {
        // Each stroke takes a finger once the one before it is written.
        while (writing && activity && writing->CurrentStrokeIndex() < i) co_await engine::NextFrame();
        if (!writing || !activity || Finished(activity)) co_return;
        if (writing->CurrentStrokeIndex() > i) continue;
        co_await engine::WaitForSeconds(Seconds::Two);
        Ref<SVGCharacter::CharacterWritingStroke> stroke = strokes[i];
        if (!stroke || !writing) co_return;
        const auto path = TracePath(stroke.get());
        if (path.size() < 2) continue;
        Touch().TriggerTBInputDrag(path, static_cast<float>(path.size() - 1) / 60.0f);
        co_await GestureDone();
        co_await engine::WaitForSecondsRealtime(SecondsRealTime::Small);
    }
}

engine::Routine AutoFinishWriteCharacterLesson(Ref<Lesson::WriteCharacterLesson> activity) {
    while (activity && !activity->Running() && !Finished(activity)) co_await engine::NextFrame();
    std::size_t written = 0;
    // The writings are made while the step runs: each is traced as it shows.
    while (activity && !Finished(activity)) {
        const auto& writings = activity->CharacterWritings();
        if (written < writings.size()) {
            co_await TraceWriting(writings[written], Ref<Activity>(activity.get()));
            ++written;
            continue;
        }
        co_await engine::NextFrame();
    }
}

// --- Reading --------------------------------------------------------------------------------

engine::Routine AutoFinishReadCharacter(Ref<Lesson::ReadCharacterLesson> activity) {
    // With the microphone the step hears its reading by itself; without, its warning is answered.
    if (SonelVoice::SonelVoiceManager::Instance().HasPermissions()) co_return;
    for (int attempt = 0; attempt < 3 && activity; ++attempt) {
        if (activity->WarningOnScreen()) {
            if (auto* button = engine::GameObject::Find("PopupContainer/Buttons/LeftButton"))
                Touch().TriggerClick(button->transform(), AutoTouchEventType::EventSystem, 0);
            co_return;
        }
        co_await engine::WaitForSeconds(Seconds::One);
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
            const float hold = LessonActivityAutoHandler::HoverHold(static_cast<int>(items.size()), item->fillSpeed);
            while (activity && !activity->CanHover()) co_await engine::NextFrame();
            co_await engine::WaitForSecondsRealtime(SecondsRealTime::One);
            if (!activity || !item || !area || !item->Drag()) co_return;
            auto* collider = item->Drag()->GetComponentInChildren<engine::Collider2D>(true);
            if (collider && area->colliderArea)
                Touch().TriggerDrag(collider, area->colliderArea.get(), AutoTouchEventType::TBInput, 0.1f, 0.1f, hold + 1);
            co_await engine::WaitForSecondsRealtime(hold + 2);
        }
    }
}

template <class T>
Ref<T> As(Activity* activity) {
    return Ref<T>(dynamic_cast<T*>(activity));
}

}  // namespace

float LessonActivityAutoHandler::HoverHold(int itemsInArea, float fillSpeed) {
    if (itemsInArea <= 0 || fillSpeed <= 0) return 0;
    return 1.0f / static_cast<float>(itemsInArea) / fillSpeed;
}

std::string LessonActivityAutoHandler::HandlerName(Activity* activity) {
    if (dynamic_cast<Lesson::GeneralTapActivity*>(activity)) return "AutoFinishGeneralTap";
    if (dynamic_cast<Lesson::GeneralAttachActivity*>(activity)) return "AutoFinishGeneralDrag";
    if (dynamic_cast<Lesson::WriteCharacterLesson*>(activity)) return "AutoFinishWriteCharacterLesson";
    if (dynamic_cast<Lesson::ReadCharacterLesson*>(activity)) return "AutoFinishReadCharacter";
    if (dynamic_cast<Lesson::HoverActivity*>(activity)) return "AutoFinishHover";
    return MiniGameAutoHandler::HandlerName(activity);
}

engine::Routine LessonActivityAutoHandler::Dispatch(Activity* activity, HandlerFlags& flags) {
    if (auto tap = As<Lesson::GeneralTapActivity>(activity)) return AutoFinishGeneralTap(tap, flags.onlyWrong);
    if (auto attach = As<Lesson::GeneralAttachActivity>(activity)) return AutoFinishGeneralDrag(attach, flags.onlyWrong);
    if (auto write = As<Lesson::WriteCharacterLesson>(activity)) return AutoFinishWriteCharacterLesson(write);
    if (auto read = As<Lesson::ReadCharacterLesson>(activity)) return AutoFinishReadCharacter(read);
    if (auto hover = As<Lesson::HoverActivity>(activity)) return AutoFinishHover(hover);
    return MiniGameAutoHandler::Dispatch(activity);
}

}  // namespace TB::QL::ContentTester
