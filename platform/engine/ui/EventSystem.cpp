/*
 * Turns the frame's touches into pointer, drag and selection events for UI objects. Process keeps
 * one PointerEventData per finger id: it first lets go of fingers that are no longer reported,
 * then raycasts each touch and hands the record to the press, release, move and drag steps. These
 * steps share state through the record, so their order matters: a press sets the targets that drag
 * and release read, and release clears them. Selection is kept apart from the pointers, in
 * _selected, and changes only through SetSelectedGameObject.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

// Enabled systems in the order they were enabled; the front one is current. Disabling it hands the
// role to the next, and enabling it again puts it at the back.
std::vector<EventSystem*>& EventSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

const StaticStateReset reset("engine::ui::EventSystem", [] { EventSystems().clear(); });

constexpr float DoubleClickSeconds = 0.3f;

// Null when the raycast hit nothing, or when its raycaster or canvas is missing.
Camera* CameraOf(const RaycastResult& result) {
    GraphicRaycaster* raycaster = result.module.get();
    Canvas* canvas = raycaster ? raycaster->canvas() : nullptr;
    return canvas ? canvas->eventCamera() : nullptr;
}

// The deepest object that has both a and b at or below it. It can be a or b itself: for a parent
// and its child it is the parent. Objects in separate hierarchies give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent()) {
        for (Transform* y = b->transform(); y; y = y->parent()) {
            if (x == y) return x->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

// The enter camera follows the latest raycast, while the press camera stays with the raycast
// stored at the press, even after the pointer has moved to another canvas.
Camera* PointerEventData::enterEventCamera() const { return CameraOf(pointerCurrentRaycast); }
Camera* PointerEventData::pressEventCamera() const { return CameraOf(pointerPressRaycast); }

EventSystem* EventSystem::current() {
    const auto& systems = EventSystems();
    return systems.empty() ? nullptr : systems.front();
}

// Covers destruction without a preceding OnDisable; erasing an entry that is already gone does
// nothing.
EventSystem::~EventSystem() { std::erase(EventSystems(), this); }

void EventSystem::OnEnable() {
    auto& systems = EventSystems();
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
    UISystem::Install();
}

void EventSystem::OnDisable() {
    std::erase(EventSystems(), this);
    _pointers.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // OnDeselect and OnSelect run inside this call, so a handler that selects something else would
    // re-enter it halfway. Such a nested call is logged and dropped.
    if (_selecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                        " while already selecting an object; select it after this selection has finished.");
        return;
    }
    if (selected == _selected.get()) return;
    _selecting = true;
    // During OnDeselect the old object still counts as the selected one; _selected changes before
    // OnSelect, so that handler already sees itself selected.
    ExecuteEvents::Execute(_selected.get(), eventData, &IDeselectHandler::OnDeselect);
    _selected = selected;
    ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    _selecting = false;
}

// The mouse and live touches are raycast afresh, so the answer does not wait for Process. An id
// without a live touch falls back on what its record last entered.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1) return UISystem::RaycastTop(Vector2(Input::mousePosition().x, Input::mousePosition().y));
    if (const Touch* touch = Input::FindTouch(pointerId)) return UISystem::RaycastTop(touch->position) != nullptr;
    const auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerEnter;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    UISystem::Raycast(eventData.position, results);
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

// Finds or creates the record of a finger; created tells Process that this finger had none, which
// it treats as a press.
PointerEventData& EventSystem::PointerData(int pointerId, bool& created) {
    auto it = _pointers.find(pointerId);
    created = it == _pointers.end();
    if (created) {
        it = _pointers.emplace(pointerId, PointerEventData(this)).first;
        it->second.pointerId = pointerId;
    }
    return it->second;
}

void EventSystem::Process() {
    if (!IsActive() || current() != this) return;
    const std::vector<Touch> touches = Input::touches();  // handlers may feed input
    // Pointers that vanished without a release (input was reset) are let go.
    std::unordered_set<int> present;
    for (const Touch& touch : touches) present.insert(touch.fingerId);
    // Released as cancelled: the pressed object gets its pointer up and a running drag its end,
    // but no click or drop follows.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        ProcessRelease(it->second, true);
        it = _pointers.erase(it);
    }
    for (const Touch& touch : touches) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        // A touch without a record counts as pressed whatever its phase. One first seen as Ended
        // is therefore pressed and released in the same pass, and can still click.
        const bool pressed = touch.phase == TouchPhase::Began || created;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        data.Reset();
        // Must come before position is overwritten. A move from (100, 50) to (104, 53) gives a
        // delta of (4, 3); a press has no earlier position to measure from.
        data.delta = pressed ? Vector2::zero() : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        // Reads data.position, so it has to follow the update above.
        RaycastAll(data, _results);
        if (_results.empty()) {
            data.pointerCurrentRaycast.Clear();
        } else {
            data.pointerCurrentRaycast = _results.front();
        }
        if (pressed) ProcessPress(data);
        if (released) {
            ProcessRelease(data, touch.phase == TouchPhase::Canceled);
            _pointers.erase(touch.fingerId);
        } else {
            // A released pointer skips move and drag, since ProcessRelease already ends with the
            // exits and would have cleared the drag target.
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
    // The selected object hears of every frame (an input field reads the typing then).
    if (GameObject* selected = _selected.get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Kept for the whole press, while pointerCurrentRaycast is replaced each frame.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before OnPointerDown, so that an object which selects itself in that handler is not
    // deselected again by the same press.
    DeselectIfSelectionChanged(over, data);
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < DoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up separately from the press target, so the two can differ: pressing a button inside
    // a draggable list gives the button as pointerPress and the list as pointerDrag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

// Ends a press in a fixed order: pointer up, then click or drop, then end drag, then the exits.
// The targets are cleared only after the handlers that may read them have run.
void EventSystem::ProcessRelease(PointerEventData& data, bool canceled) {
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click handler is searched again from the object now under the pointer, so sliding off
    // the pressed object before lifting gives no click. An object that only handles pointer down
    // can be pointerPress, but it never matches here.
    if (!canceled && data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    } else if (!canceled && data.pointerDrag && data.dragging) {
        // Reached only when no click was sent. pointerDrag and dragging are still set, so the drop
        // target can read what was dragged.
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // A potential drag that never passed the threshold got no OnBeginDrag, so it gets no OnEndDrag
    // either.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A finger that lifts is over nothing any more.
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // A pointer held still sends no OnDrag, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and starts the drag, while (6, 7) gives 85 and does not.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag takes the pointer away from another pressed object, which then can no longer click.
    // On later frames pointerPress is null, so this block runs again but sends nothing.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        if (data.pointerPress) data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// Moves the pointer from its old target to the new one. Objects count as entered together with
// their ancestors, so only the part of the hierarchy that differs gets events.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        // Handlers receive the event data by mutable reference, so the loop walks a copy of the
        // hovered list.
        const auto hovered = data.hovered;
        for (const auto& object : hovered) ExecuteEvents::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnterTarget) return;
    // Crossing from A/B/C to A/B/D finds B: C gets the exit and D the enter, while A and B hear
    // nothing. With no old target there is no common object, and enters run up to the root.
    GameObject* common = CommonRoot(data.pointerEnter.get(), newEnterTarget);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.get() == t->gameObject(); });
        }
    }
    data.pointerEnter = newEnterTarget;
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

// Only clears the selection, never sets one. A press on the selected object or on a child without
// its own select handler keeps it; a press on empty space drops it.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectHandler != _selected.get()) SetSelectedGameObject(nullptr, data);
}

}  // namespace engine::ui
