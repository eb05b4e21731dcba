/*
 * Turns the engine's touches into TBTouch records and announces them through the static events
 * OnTouchDown, OnTouching and OnTouchUp. A single instance, made on first use, reads the engine's
 * input in each frame's input phase while enabled; HandleFakeTouch feeds supplied records through
 * the same events. A record goes from _touchPool to _touchList when its finger goes down, is
 * updated there, and returns after OnTouchUp. _records owns the memory, while the pool and list
 * hold plain pointers. Records are reused, so listeners must not keep one after its touch-up.
 */
#include "TBFramework/common/Input/TBInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace TBCommon {
namespace {

const engine::StaticStateReset reset("TBCommon::TBInput", [] {
    TBInput::Forget();
    TBInput::OnTouchDown.Clear();
    TBInput::OnTouching.Clear();
    TBInput::OnTouchUp.Clear();
});

const std::vector<TBTouch*> noTouches;

}  // namespace

TBInput* TBInput::Instance() {
    // Initialize does not set _instance itself; Awake of the new component does.
    if (!_instance) Initialize();
    return _instance;
}

void TBInput::Initialize() {
    if (_instance) return;
    engine::GameObject* go = engine::GameObject::Create("TBInput");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<TBInput>();
}

void TBInput::Awake() {
    // A second component stays inert: it gets no records and no frame work.
    if (_instance && _instance != this) return;
    _instance = this;
    _initialized = true;
    _touchList.reserve(MaximumTouchesCount);
    _touchPool.reserve(MaximumTouchesCount);
    for (int i = 0; i < MaximumTouchesCount; ++i) {
        // Each record is allocated on its own, so its address holds when _records grows.
        _records.push_back(std::make_unique<TBTouch>());
        _touchPool.push_back(_records.back().get());
    }
    // After the engine's own read of the frame's input, so the touches are this frame's.
    engine::Input::Attach();
    if (auto* runtime = engine::Runtime::Current()) {
        // The callback captures this, so OnDestroy has to remove it before the object goes away.
        _frameWork = runtime->AddPhaseWork(engine::FramePhase::Input, [this] {
            if (_enableInput) UpdateTouchInfoWithTouch();
        });
    }
}

TBInput::~TBInput() {
    if (_instance == this) Forget();
}

void TBInput::Forget() {
    _instance = nullptr;
    _initialized = false;
}

void TBInput::OnDestroy() {
    if (auto* runtime = engine::Runtime::Current(); runtime && _frameWork) runtime->RemovePhaseWork(_frameWork);
    if (_instance == this) {
        _instance = nullptr;
        _initialized = false;
    }
}

// This is the live list, not a copy: it changes as touches begin and end, also while listeners
// run.
const std::vector<TBTouch*>& TBInput::Touches() {
    TBInput* input = Instance();
    return input ? input->_touchList : noTouches;
}

int TBInput::TouchCount() { return static_cast<int>(Touches().size()); }

TBTouch* TBInput::GetTouch(int fingerId) {
    TBInput* input = Instance();
    return input ? input->FindTouchByFingerID(fingerId) : nullptr;
}

void TBInput::EnableInput() { _enableInput = true; }

void TBInput::DisableInput() {
    _enableInput = false;
    // Touches in progress get a touch-up, so no listener waits for a finger that is no longer
    // read.
    ClearList();
}

void TBInput::ClearList() {
    while (!_touchList.empty()) {
        TBTouch* touch = _touchList.front();
        // A Canceled touch still in the list can be in the middle of its touch-up, since removal
        // follows the event. Dropping it without a second event keeps a listener that calls
        // DisableInput from OnTouchUp from setting off the same event again.
        if (touch->touchPhase == engine::TouchPhase::Canceled) {
            RemoveTouch(touch);
            continue;
        }
        touch->touchPhase = engine::TouchPhase::Canceled;
        TriggerUntouched(touch);
        // A listener that kept the record in the list is not allowed to hold the loop.
        if (!_touchList.empty() && _touchList.front() == touch) RemoveTouch(touch);
    }
}

void TBInput::CancelAllForPause() {
    while (!_touchList.empty()) {
        TBTouch* touch = _touchList.front();
        touch->touchPhase = engine::TouchPhase::Canceled;
        TriggerUntouched(touch);
        if (!_touchList.empty() && _touchList.front() == touch) RemoveTouch(touch);
    }
    _touchList.clear();
}

// The argument is ignored, so a call with either value cancels the touches.
void TBInput::OnApplicationPause(bool /*paused*/) { CancelAllForPause(); }

// The supplier sets touchPhase before each call and keeps ownership. _enableInput is not checked
// here, so supplied touches work while engine input is off.
void TBInput::HandleFakeTouch(TBTouch* touch) {
    if (!touch) return;
    switch (touch->touchPhase) {
        case engine::TouchPhase::Began:
            if (static_cast<int>(_touchList.size()) > MaximumTouchesCount - 1) return;
            _touchList.push_back(touch);
            TriggerEvent(OnTouchDown, touch);
            return;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: TriggerEvent(OnTouching, touch); return;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: TriggerUntouched(touch); return;
    }
}

void TBInput::UpdateInputInfo() { UpdateTouchInfoWithTouch(); }

bool TBInput::IsOverUI(int fingerId) {
    const engine::ui::EventSystem* system = engine::ui::EventSystem::current();
    return system && system->IsPointerOverGameObject(fingerId);
}

TBTouch* TBInput::TakeRecord() {
    if (!_touchPool.empty()) {
        TBTouch* record = _touchPool.back();
        _touchPool.pop_back();
        return record;
    }
    _records.push_back(std::make_unique<TBTouch>());
    return _records.back().get();
}

void TBInput::UpdateTouchInfoWithTouch() {
    const float frame = engine::Time::deltaTime();
    // By index: the engine's list does not change within a frame, but listeners run in between.
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch& touch = engine::Input::touches()[static_cast<size_t>(i)];
        // The over-UI check raycasts the UI: it is made only for the touches the list keeps.
        if (touch.phase == engine::TouchPhase::Began) {
            if (static_cast<int>(_touchList.size()) > MaximumTouchesCount - 1) continue;
            TBTouch* record = TakeRecord();
            record->Init(touch.fingerId, touch.phase, touch.position, engine::Vector2::zero(), frame,
                         IsOverUI(touch.fingerId), false);
            // Listed before the event, so a listener can already find it with GetTouch.
            _touchList.push_back(record);
            TriggerEvent(OnTouchDown, record);
            continue;
        }
        TBTouch* record = FindTouchByFingerID(touch.fingerId);
        // No record means that the touch-down was not taken, because the list was full or input
        // was off, or that the touch was cancelled. Such a finger stays ignored until it goes down
        // again.
        if (!record) continue;
        record->touchPhase = touch.phase;
        // Taken before touchPosition is overwritten: from 100 to 112 gives 12, in the other order
        // 0.
        record->deltaPosition = touch.position - record->touchPosition;
        record->touchPosition = touch.position;
        record->deltaTime = frame;
        record->isOverUI = IsOverUI(touch.fingerId);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            TriggerUntouched(record);
        } else {
            TriggerEvent(OnTouching, record);
        }
    }
}

void TBInput::UpdateTouchInfoWithMouse() {
    const float frame = engine::Time::deltaTime();
    const engine::Vector3 mouse3 = engine::Input::mousePosition();
    const engine::Vector2 mouse(mouse3.x, mouse3.y);
    const bool overUI = IsOverUI(MouseFingerId);
    if (engine::Input::GetMouseButtonDown(0)) {
        if (static_cast<int>(_touchList.size()) > MaximumTouchesCount - 1) return;
        TBTouch* record = TakeRecord();
        record->Init(MouseFingerId, engine::TouchPhase::Began, mouse, engine::Vector2::zero(), frame, overUI, false);
        _touchList.push_back(record);
        TriggerEvent(OnTouchDown, record);
        return;
    }
    TBTouch* record = FindTouchByFingerID(MouseFingerId);
    if (!record) return;
    const engine::Vector2 delta = mouse - record->touchPosition;
    record->deltaPosition = delta;
    record->touchPosition = mouse;
    record->deltaTime = frame;
    record->isOverUI = overUI;
    // The second test ends the touch even if the frame with the button-up was missed.
    if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
        record->touchPhase = engine::TouchPhase::Ended;
        TriggerUntouched(record);
        return;
    }
    record->touchPhase = delta.magnitude() > 1.0f ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
    TriggerEvent(OnTouching, record);
}

TBTouch* TBInput::FindTouchByFingerID(int fingerId) const {
    for (TBTouch* touch : _touchList)
        if (touch->fingerId == fingerId) return touch;
    return nullptr;
}

void TBInput::TriggerEvent(const engine::Event<TBTouch*>& event, TBTouch* touch) {
    if (!event.empty()) event.Invoke(touch);
}

void TBInput::TriggerUntouched(TBTouch* touch) {
    // The event comes first because RemoveTouch resets the record the listeners read.
    TriggerEvent(OnTouchUp, touch);
    RemoveTouch(touch);
}

void TBInput::RemoveTouch(TBTouch* touch) {
    const auto it = std::find(_touchList.begin(), _touchList.end(), touch);
    if (it != _touchList.end()) _touchList.erase(it);
    const bool fake = touch->isFake;
    touch->Reset();
    if (fake) return;  // the supplier's record
    const bool ours = std::any_of(_records.begin(), _records.end(), [touch](const auto& r) { return r.get() == touch; });
    // RemoveTouch can run twice for one record, as when a listener disables input during
    // OnTouchUp. Without the search it would be in the pool twice and could be handed to two
    // fingers.
    if (ours && static_cast<int>(_touchPool.size()) <= MaximumTouchesCount - 1 &&
        std::find(_touchPool.begin(), _touchPool.end(), touch) == _touchPool.end()) {
        _touchPool.push_back(touch);
    }
}

}  // namespace TBCommon
