/*
 * Plays taps, clicks and drags without a finger, each spread over several frames by a coroutine.
 * The Trigger methods work out screen points and start the coroutine, which borrows a pooled
 * record, updates it frame by frame and gives it back at the end. Touches go through Send to
 * TBInput, while PointerClick calls the target's event handlers directly. Running simulations
 * share two counters that number the records and decide when the time scale is saved and restored,
 * so ChangeTimeScale must run before a record is taken and RecoverTimeScale after it is given
 * back.
 */
#include "app/utils/AutoTouchSimulator.h"

#include <algorithm>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

namespace TB::QL {

using TBCommon::TBTouch;
using engine::TouchPhase;
using engine::Vector2;

namespace {


// Hands ownership from one list to the other. The object itself stays where it is in memory, so
// the raw pointer a coroutine holds remains valid; an item not found in the first list gives null
// and changes nothing.
template <class T>
T* Move(std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to, T* item) {
    const auto it = std::find_if(from.begin(), from.end(), [item](const auto& p) { return p.get() == item; });
    if (it == from.end()) return nullptr;
    to.push_back(std::move(*it));
    from.erase(it);
    return item;
}

}  // namespace

AutoTouchSimulator* AutoTouchSimulator::Instance() {
    if (!_instance) {
        engine::GameObject* go = engine::GameObject::Create("AutoTouchSimulator");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<AutoTouchSimulator>();
    }
    // Relies on Awake having set _instance while the component was being added.
    return _instance;
}

void AutoTouchSimulator::Awake() {
    _instance = this;
    _eventSystem = engine::ui::EventSystem::current();
    // The bound handler is kept in a member because OnDestroy needs the same one to remove it.
    _onSceneChanged = engine::Bind(this, &AutoTouchSimulator::OnActiveSceneChanged);
    engine::SceneManager::activeSceneChanged().Add(_onSceneChanged);
}

AutoTouchSimulator::~AutoTouchSimulator() {
    if (_instance == this) _instance = nullptr;
}

void AutoTouchSimulator::OnDestroy() {
    engine::SceneManager::activeSceneChanged().Remove(_onSceneChanged);
    // Cleared only when it points here, so that destroying one simulator cannot drop another that
    // has taken its place.
    if (_instance == this) _instance = nullptr;
}

void AutoTouchSimulator::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    // Records of the old event system are not reused.
    _eventSystem = engine::ui::EventSystem::current();
    // Records still in use are left alone, since a running click holds a pointer to one; GiveBack
    // drops them later because their event system no longer matches.
    _usableEventDataList.clear();
}

// Only the first of several overlapping simulations saves the scale. If the game runs at 2, the
// first tap stores 2 and sets 1; a second tap started meanwhile finds a counter above 0 and
// returns, so the stored 2 is not overwritten by 1.
void AutoTouchSimulator::ChangeTimeScale() {
    if (_tbTouchIndex != 0 || _eventDataIndex != 0) return;
    _timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(1.0f);
}

void AutoTouchSimulator::RecoverTimeScale() {
    // While another touch or click is still running its counter is above 0, and the scale stays at
    // 1 until the last one ends.
    if (_tbTouchIndex != 0 || _eventDataIndex != 0) return;
    engine::Time::SetTimeScale(_timeScale);
}

TBTouch* AutoTouchSimulator::TakeTouch() {
    if (_usableTBTouchList.empty()) _usableTBTouchList.push_back(std::make_unique<TBTouch>());
    TBTouch* touch = Move(_usableTBTouchList, _touchesInUse, _usableTBTouchList.front().get());
    // Ids start at 0, and the counter doubles as the number of touches in use.
    touch->fingerId = _tbTouchIndex++;
    return touch;
}

void AutoTouchSimulator::GiveBack(TBTouch* touch) {
    // Reset here, so the next simulation to take this record finds nothing left of the old touch.
    touch->Reset();
    Move(_touchesInUse, _usableTBTouchList, touch);
    --_tbTouchIndex;
}

engine::ui::PointerEventData* AutoTouchSimulator::TakeEventData() {
    if (_usableEventDataList.empty())
        _usableEventDataList.push_back(std::make_unique<engine::ui::PointerEventData>(_eventSystem.get()));
    engine::ui::PointerEventData* data = Move(_usableEventDataList, _eventDataInUse, _usableEventDataList.front().get());
    data->pointerId = _eventDataIndex++;
    return data;
}

void AutoTouchSimulator::GiveBack(engine::ui::PointerEventData* data) {
    auto owned = std::find_if(_eventDataInUse.begin(), _eventDataInUse.end(), [data](const auto& p) { return p.get() == data; });
    if (owned != _eventDataInUse.end()) {
        // Only records of the event system in use now are kept for another click.
        if (data->eventSystem == _eventSystem.get()) {
            const int id = data->pointerId;
            *data = engine::ui::PointerEventData(_eventSystem.get());
            data->pointerId = id;
            _usableEventDataList.push_back(std::move(*owned));
        }
        // Erases an empty pointer if the record went back to the pool, and otherwise destroys the
        // record.
        _eventDataInUse.erase(owned);
    }
    --_eventDataIndex;
}

void AutoTouchSimulator::Send(TBTouch* touch) {
    // The same touch object is sent every time, so the caller sets phase and position before Send
    // and only the frame time is refreshed here.
    touch->deltaTime = engine::Time::deltaTime();
    TBCommon::TBInput::Instance()->HandleFakeTouch(touch);
}

engine::Vector3 AutoTouchSimulator::GetColliderCenter(engine::Component* component, engine::Camera* camera) {
    engine::Vector3 world;
    // Uses the mean of the first three outline points plus the offset, in local space. Points
    // (0,0), (3,0) and (0,3) with offset (1,0) give (1,1) + (1,0) = (2,1), which is then
    // transformed to world space. A polygon with fewer than three points falls through to the
    // tests below.
    if (auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(component); polygon && polygon->points().size() >= 3) {
        const auto& p = polygon->points();
        const Vector2 local = (p[0] + p[1] + p[2]) / 3.0f + polygon->offset();
        world = polygon->transform()->TransformPoint(engine::Vector3(local.x, local.y, 0.0f));
    } else if (auto* collider2D = dynamic_cast<engine::Collider2D*>(component)) {
        world = collider2D->bounds().center;
    } else if (auto* collider = dynamic_cast<engine::Collider*>(component)) {
        world = collider->bounds().center;
    } else {
        engine::Debug::LogError("this Component isn't a collider!");
        // A null component also ends up here, since the casts above yield null for it, and gives
        // the world origin.
        world = component ? component->transform()->position() : engine::Vector3::zero();
    }
    engine::Camera* view = camera ? camera : engine::Camera::main();
    // With neither a given nor a main camera, the world position is returned unprojected.
    return view ? view->WorldToScreenPoint(world) : world;
}

void AutoTouchSimulator::TriggerClick(engine::Component* target, AutoTouchEventType eventType, float duration,
                                      engine::Camera* renderCamera) {
    // The event type is a set of bits, so one call can start both a fake touch and a pointer
    // click. The camera matters only to the touch, which needs a screen point.
    const int flags = static_cast<int>(eventType);
    if (flags & static_cast<int>(AutoTouchEventType::TBInput)) {
        const engine::Vector3 center = GetColliderCenter(target, renderCamera);
        TriggerTBInputClick({center.x, center.y}, duration);
    }
    if ((flags & static_cast<int>(AutoTouchEventType::EventSystem)) && target)
        StartCoroutine(PointerClick(engine::Ref<engine::GameObject>(target->gameObject()), duration));
}

void AutoTouchSimulator::TriggerTBInputClick(Vector2 screenPoint, float duration) {
    StartCoroutine(FakeTap(screenPoint, duration));
}

void AutoTouchSimulator::TriggerDrag(engine::Component* item, engine::Component* area, AutoTouchEventType eventType,
                                     float startHoldDuration, float moveDuration, float endHoldDuration,
                                     engine::Camera* renderCamera) {
    const int flags = static_cast<int>(eventType);
    if (flags & static_cast<int>(AutoTouchEventType::TBInput)) {
        // Both centres are read once, at the call; if the item or the area moves during the drag,
        // the path does not follow.
        const engine::Vector3 from = GetColliderCenter(item, renderCamera);
        const engine::Vector3 to = GetColliderCenter(area, renderCamera);
        TriggerTBInputDrag({from.x, from.y}, {to.x, to.y}, startHoldDuration, moveDuration, endHoldDuration);
    }
    if (flags & static_cast<int>(AutoTouchEventType::EventSystem))
        engine::Debug::LogError("Auto drag for EventSystem hasn't implemented!");
}

void AutoTouchSimulator::TriggerTBInputDrag(Vector2 startPoint, Vector2 endPoint, float startHoldDuration,
                                            float moveDuration, float endHoldDuration) {
    StartCoroutine(FakeDrag(startPoint, endPoint, startHoldDuration, moveDuration, endHoldDuration));
}

void AutoTouchSimulator::TriggerTBInputDrag(const std::vector<Vector2>& points, float duration) {
    // FakePathDrag divides the duration by the number of segments, which would be 0 for a single
    // point.
    if (points.size() < 2) {
        engine::Debug::LogError("input data error!");
        return;
    }
    StartCoroutine(FakePathDrag(points, duration));
}

namespace {

// The first frame of a simulated touch; its start is where it went down, as for a finger.
void Begin(TBTouch* touch, Vector2 at) {
    touch->isOverUI = false;
    touch->isFake = true;
    touch->touchPhase = TouchPhase::Began;
    touch->touchPosition = touch->startPosition = at;
    touch->deltaPosition = Vector2::zero();
}

int StepsFor(float seconds) {
    const float frame = engine::Time::unscaledDeltaTime();
    // Converts a duration to whole frames, judged by the length of the current frame: 0.1 s at
    // 0.03 s a frame gives 3. The result is at least 1, also when the frame time is 0, because
    // callers divide by it.
    return std::max(1, frame > 0.0f ? static_cast<int>(seconds / frame) : 1);
}

}  // namespace

// Sends Began, then Stationary on each frame until the duration runs out, then Ended. With 0.1 s
// and frames of 0.04 s, 0.06 and 0.02 are left after the first two frames, so two Stationary are
// sent, and Ended follows on the third. Even a duration of 0 takes Began, one Stationary and
// Ended.
engine::Routine AutoTouchSimulator::FakeTap(Vector2 point, float duration) {
    ChangeTimeScale();
    TBTouch* touch = TakeTouch();
    Begin(touch, point);
    Send(touch);
    co_await engine::NextFrame();
    duration -= engine::Time::unscaledDeltaTime();
    touch->touchPhase = TouchPhase::Stationary;
    Send(touch);
    while (true) {
        co_await engine::NextFrame();
        duration -= engine::Time::unscaledDeltaTime();
        if (duration > 0.0f) {
            Send(touch);
            continue;
        }
        touch->touchPhase = TouchPhase::Ended;
        Send(touch);
        GiveBack(touch);
        RecoverTimeScale();
        co_return;
    }
}

// Sends the press at once, waits at least one frame and until the duration is used up, then sends
// click and release in the same frame. Nothing is sent while it waits.
engine::Routine AutoTouchSimulator::PointerClick(engine::Ref<engine::GameObject> target, float duration) {
    namespace ui = engine::ui;
    ChangeTimeScale();
    ui::PointerEventData* data = TakeEventData();
    data->eligibleForClick = true;
    data->pointerPress = target.get();
    ui::ExecuteEvents::ExecuteHierarchy(target.get(), *data, &ui::IPointerDownHandler::OnPointerDown);
    while (true) {
        co_await engine::NextFrame();
        duration -= engine::Time::unscaledDeltaTime();
        if (duration > 0.0f) continue;
        ui::ExecuteEvents::ExecuteHierarchy(target.get(), *data, &ui::IPointerClickHandler::OnPointerClick);
        ui::ExecuteEvents::ExecuteHierarchy(target.get(), *data, &ui::IPointerUpHandler::OnPointerUp);
        GiveBack(data);
        RecoverTimeScale();
        co_return;
    }
}

// Runs in four stages: hold at the start, move in equal steps, stop at the end point, and hold
// there until release. Time is counted unscaled.
engine::Routine AutoTouchSimulator::FakeDrag(Vector2 start, Vector2 end, float startHold, float move, float endHold) {
    ChangeTimeScale();
    TBTouch* touch = TakeTouch();
    Begin(touch, start);
    Send(touch);
    co_await engine::NextFrame();
    startHold -= engine::Time::unscaledDeltaTime();
    touch->touchPhase = TouchPhase::Stationary;
    Send(touch);
    int moveCount = 1;
    Vector2 step;
    while (true) {
        co_await engine::NextFrame();
        startHold -= engine::Time::unscaledDeltaTime();
        if (startHold > 0.0f) {
            Send(touch);
            continue;
        }
        // The step count is fixed when the hold ends. From (0,0) to (90,0) in 3 steps, this frame
        // sends 30 and the next two send 60 and 90.
        moveCount = StepsFor(move);
        step = (end - start) / static_cast<float>(moveCount);
        touch->touchPhase = TouchPhase::Moved;
        touch->deltaPosition = step;
        // The last step lands on the end point itself, whatever the sum of the steps rounds to.
        touch->touchPosition = moveCount == 1 ? end : touch->touchPosition + step;
        Send(touch);
        break;
    }
    while (true) {
        co_await engine::NextFrame();
        // After the decrement, moveCount is the number of steps left including this one, so 1
        // marks the last step and 0 means the end point was already sent.
        if (--moveCount > 0) {
            touch->touchPosition = moveCount == 1 ? end : touch->touchPosition + step;
            Send(touch);
            continue;
        }
        touch->touchPhase = TouchPhase::Stationary;
        // Cleared so that the end hold does not go on reporting the last step as movement.
        touch->deltaPosition = Vector2::zero();
        Send(touch);
        break;
    }
    while (true) {
        co_await engine::NextFrame();
        endHold -= engine::Time::unscaledDeltaTime();
        if (endHold > 0.0f) {
            Send(touch);
            continue;
        }
        touch->touchPhase = TouchPhase::Ended;
        Send(touch);
        GiveBack(touch);
        RecoverTimeScale();
        co_return;
    }
}

// Takes the points by value, so the coroutine keeps its own copy across frames whatever happens to
// the caller's vector.
engine::Routine AutoTouchSimulator::FakePathDrag(std::vector<Vector2> points, float duration) {
    ChangeTimeScale();
    // Each segment gets the same time whatever its length: 4 points over 3 s make 3 segments of 1
    // s, so longer segments move faster.
    const float segmentTime = duration / static_cast<float>(points.size() - 1);
    TBTouch* touch = TakeTouch();
    Begin(touch, points[0]);
    Send(touch);
    co_await engine::NextFrame();
    touch->touchPhase = TouchPhase::Stationary;
    Send(touch);
    co_await engine::NextFrame();
    touch->touchPhase = TouchPhase::Moved;
    size_t segment = 1;
    int moveCount = StepsFor(segmentTime);
    Vector2 step = (points[1] - points[0]) / static_cast<float>(moveCount);
    touch->deltaPosition = step;
    touch->touchPosition = moveCount == 1 ? points[1] : touch->touchPosition + step;
    Send(touch);
    while (true) {
        co_await engine::NextFrame();
        if (--moveCount > 0) {
            touch->touchPosition = moveCount == 1 ? points[segment] : touch->touchPosition + step;
            Send(touch);
            continue;
        }
        // The previous frame sent the corner point itself, so the new segment starts exactly
        // there. With three points and 2 steps a segment, the touch reports the middle of the
        // first segment, points[1], the middle of the second and points[2], and only then stops.
        if (++segment < points.size()) {
            // The next segment starts in the same frame.
            moveCount = StepsFor(segmentTime);
            step = (points[segment] - points[segment - 1]) / static_cast<float>(moveCount);
            touch->deltaPosition = step;
            touch->touchPosition = moveCount == 1 ? points[segment] : touch->touchPosition + step;
            Send(touch);
            continue;
        }
        touch->touchPhase = TouchPhase::Stationary;
        touch->deltaPosition = Vector2::zero();
        Send(touch);
        break;
    }
    co_await engine::NextFrame();
    // There is no end hold here: the release comes one frame after the touch stops.
    touch->touchPhase = TouchPhase::Ended;
    Send(touch);
    GiveBack(touch);
    RecoverTimeScale();
}

}  // namespace TB::QL
