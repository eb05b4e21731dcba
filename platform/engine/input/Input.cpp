/*
 * Turns queued pointer, key and text events into one consistent input state per frame. The Inject
 * functions only append to a queue. ReadFrame, run by the hook in FramePhase::Input, polls the
 * sources, ages last frame's state, replays the queue in order and then derives the mouse from the
 * touches. A pointer or key event that would be a second change for its id in one frame is put
 * back for the next. The getters read the one shared State, so their answers change when ReadFrame
 * runs, not when something is injected; the setters and Reset act on it at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/PhaseHook.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text, EditKey, Composition };

// One injected event waiting for its turn. `position` is empty for anything but a pointer event,
// and also for a lift or cancel that happens wherever the pointer already is. For a composition
// `id` carries the caret.
struct Queued {
    Kind kind;
    int id = 0;  // pointer id, or key
    std::optional<Vector2> position;
    std::string text;
    bool shift = false, control = false;
};

// Holds two lifetimes side by side: `down`, `up`, `inputString`, `textEdits` and the touched and
// deferred sets are emptied by each ReadFrame, while `held`, the mouse position, the settings and
// the sources last until changed or Reset. A new per-frame field must also be cleared in
// ReadFrame.
struct State {
    // `later` collects the events put off while `queue` is being walked; swapping the two at the
    // end makes them the head of the next frame's queue, ahead of anything injected afterwards.
    std::vector<Queued> queue, later;
    std::vector<Touch> touches;
    // Where each finger's touch is in `touches`: a frame may hold thousands of fingers.
    std::unordered_map<int, size_t> touchAt;
    std::unordered_set<int> touchedThisFrame;  // pointer ids that changed phase this frame
    std::unordered_set<int> deferredPointers, deferredKeys;
    std::vector<KeyCode> held, down, up;
    std::string inputString;
    std::vector<TextEdit> textEdits;
    bool multiTouch = true;
    std::optional<int> mouseFinger;
    Vector2 mousePosition;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    std::vector<std::pair<uint32_t, std::function<void()>>> sources;
    uint32_t nextSource = 1;
};

State& InputState() {
    static State state;
    return state;
}

const StaticStateReset reset("engine::Input", [] { Input::Reset(); });

// Declared ahead because the hook's callback below calls it.
void ReadFrame();

PhaseHook& FrameHook() {
    static PhaseHook hook(FramePhase::Input, [] { ReadFrame(); });
    return hook;
}

void Enqueue(Queued event) {
    InputState().queue.push_back(std::move(event));
    FrameHook().Ensure();
}

bool Contains(const std::vector<KeyCode>& list, KeyCode value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The pointer goes into the `touches` vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(State& state, int id) {
    const auto at = state.touchAt.find(id);
    return at == state.touchAt.end() ? nullptr : &state.touches[at->second];
}

// An ended or cancelled touch stays in the list for the rest of its frame, so finding a touch does
// not mean that the finger is still down.
bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Applies one pointer event; false when it must wait for the next frame.
bool ApplyPointer(State& state, const Queued& event) {
    Touch* touch = FindTouch(state, event.id);
    const bool changed = state.touchedThisFrame.contains(event.id);
    switch (event.kind) {
        case Kind::PointerDown:
            if (touch) {
                if (changed) return false;  // lifted this frame: down again in the next
                Debug::LogWarning("Input: pointer " + std::to_string(event.id) + " is already down; press ignored");
                return true;
            }
            // Answering true consumes the press instead of putting it off. That finger never
            // becomes a touch, so its later moves and its release end in the "not down" warnings.
            if (!state.multiTouch && !state.touches.empty()) return true;
            {
                Touch fresh;
                fresh.fingerId = event.id;
                fresh.phase = TouchPhase::Began;
                fresh.position = fresh.rawPosition = *event.position;
                fresh.deltaTime = Time::unscaledDeltaTime();
                state.touchAt.emplace(event.id, state.touches.size());
                state.touches.push_back(fresh);
                state.touchedThisFrame.insert(event.id);
            }
            return true;
        case Kind::PointerMove:
            if (!touch || IsOver(*touch)) {
                Debug::LogWarning("Input: pointer " + std::to_string(event.id) + " is not down; move ignored");
                return true;
            }
            if (touch->phase == TouchPhase::Began) {
                touch->position = *event.position;  // moved within the frame it began
                return true;
            }
            // Several moves in one frame add up: from x = 10, moves to 14 and then 12 give 4 - 2 =
            // 2 and Moved, while a return to 10 gives 0 and Stationary. A move is not entered in
            // `touchedThisFrame`, so a release can still follow it in the same frame.
            touch->deltaPosition += *event.position - touch->position;
            touch->position = *event.position;
            touch->phase = touch->deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (!touch || IsOver(*touch)) {
                Debug::LogWarning("Input: pointer " + std::to_string(event.id) + " is not down; release ignored");
                return true;
            }
            if (changed) return false;  // began this frame: it ends in the next
            // A lift that brings a position counts the last stretch of travel into this frame's
            // delta; without one the touch ends where it last was.
            if (event.position) {
                touch->deltaPosition += *event.position - touch->position;
                touch->position = *event.position;
            }
            touch->phase = event.kind == Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            state.touchedThisFrame.insert(event.id);
            return true;
        default: return true;
    }
}

// Applies one key event; false puts it off to the next frame. An event that repeats the key's
// present state is also put off if the key changed this frame, and is dropped once its turn comes
// in a frame without a change.
bool ApplyKey(State& state, const Queued& event) {
    const auto key = static_cast<KeyCode>(event.id);
    const bool changed = Contains(state.down, key) || Contains(state.up, key);
    if (event.kind == Kind::KeyDown) {
        if (Contains(state.held, key)) return !changed;  // a repeat of a held key reads as nothing
        if (changed) return false;
        state.held.push_back(key);
        state.down.push_back(key);
        const auto held = [&](KeyCode a, KeyCode b) { return Contains(state.held, a) || Contains(state.held, b); };
        // The modifiers are read after the key joined `held`, so pressing Shift itself records a
        // stroke with shift set.
        state.textEdits.push_back({TextEdit::Kind::Key, {}, key, held(KeyCode::LeftShift, KeyCode::RightShift),
                                   held(KeyCode::LeftControl, KeyCode::RightControl)});
        return true;
    }
    if (!Contains(state.held, key)) return !changed;
    if (changed) return false;
    std::erase(state.held, key);
    state.up.push_back(key);
    return true;
}

// Derives the mouse from the touches, so it must run after the frame's events are applied. The
// driving finger is still found in the frame it ends, which gives `mouseUp`; a frame later it is
// gone and the mouse is free again. Only a touch that begins in this frame can take over, so a
// second finger already resting on the screen does not.
void UpdateMouse(State& state) {
    state.mouseDown = state.mouseUp = false;
    if (state.mouseFinger && !FindTouch(state, *state.mouseFinger)) state.mouseFinger.reset();
    if (!state.mouseFinger) {
        for (const auto& touch : state.touches) {
            if (touch.phase == TouchPhase::Began) {
                state.mouseFinger = touch.fingerId;
                break;
            }
        }
    }
    const Touch* finger = state.mouseFinger ? FindTouch(state, *state.mouseFinger) : nullptr;
    // Leaves `mousePosition` as it was, so the last position survives the lift.
    if (!finger) return;
    state.mousePosition = finger->position;
    if (finger->phase == TouchPhase::Began) {
        state.mouseDown = state.mouseHeld = true;
    } else if (IsOver(*finger)) {
        state.mouseUp = true;
        state.mouseHeld = false;
    }
}

void PollSources() {
    // A source may add or remove sources while it runs: poll the ones present at the start.
    std::vector<uint32_t> ids;
    for (const auto& [id, poll] : InputState().sources) ids.push_back(id);
    for (uint32_t id : ids) {
        // Looked up afresh by id for each source, since the previous poll may have grown or shrunk
        // the vector and left older references and iterators dangling; a source removed meanwhile
        // is skipped.
        auto& sources = InputState().sources;
        const auto it = std::find_if(sources.begin(), sources.end(), [id](const auto& s) { return s.first == id; });
        if (it == sources.end()) continue;
        const auto poll = it->second;  // a copy: the source may remove itself
        poll();
    }
}

// Builds the new frame's state. Polling comes first so that what the sources inject is already in
// the queue walked below.
void ReadFrame() {
    PollSources();
    auto& state = InputState();
    // Must come before the phases are set to Stationary, or touches that ended last frame would
    // come back to life. Erasing shifts the ones behind, so the index map is rebuilt whenever
    // something went.
    if (std::erase_if(state.touches, IsOver) > 0) {
        state.touchAt.clear();
        for (size_t i = 0; i < state.touches.size(); ++i) state.touchAt.emplace(state.touches[i].fingerId, i);
    }
    for (auto& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
        touch.deltaTime = Time::unscaledDeltaTime();
    }
    state.touchedThisFrame.clear();
    state.deferredPointers.clear();
    state.deferredKeys.clear();
    state.down.clear();
    state.up.clear();
    state.inputString.clear();
    state.textEdits.clear();

    // Events that must wait keep their order, and hold back everything after them for the
    // same pointer or key.
    state.later.clear();
    // Down, up and down again for one pointer take three frames: Began in the first with the other
    // two put off; Ended in the second, where the last press waits because the id changed; Began
    // again in the third.
    for (const auto& event : state.queue) {
        const bool isKey = event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
        // Text, editing keys and compositions change no held state, so they are never put off and
        // land in this frame even when a key event queued before them has to wait.
        if (event.kind == Kind::Text) {
            state.inputString += event.text;
            state.textEdits.push_back({TextEdit::Kind::Text, event.text});
            continue;
        }
        if (event.kind == Kind::EditKey) {
            state.textEdits.push_back({TextEdit::Kind::Key, {}, static_cast<KeyCode>(event.id), event.shift, event.control});
            continue;
        }
        if (event.kind == Kind::Composition) {
            state.textEdits.push_back({TextEdit::Kind::Composition, event.text, KeyCode::None, false, false, event.id});
            continue;
        }
        // Two sets, because a pointer id and a key code may be the same number and must not hold
        // each other back.
        auto& deferred = isKey ? state.deferredKeys : state.deferredPointers;
        const bool applied =
            !deferred.contains(event.id) && (isKey ? ApplyKey(state, event) : ApplyPointer(state, event));
        if (!applied) {
            deferred.insert(event.id);
            state.later.push_back(event);
        }
    }
    state.queue.swap(state.later);
    UpdateMouse(state);
}

}  // namespace

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "Unknown";
}

int Input::touchCount() { return static_cast<int>(InputState().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = InputState().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is outside the " +
                        std::to_string(touches.size()) + " touches of this frame");
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return InputState().touches; }
// The qualified name is needed: plain FindTouch would find this member instead of the helper
// above.
const Touch* Input::FindTouch(int fingerId) { return engine::FindTouch(InputState(), fingerId); }
bool Input::multiTouchEnabled() { return InputState().multiTouch; }
// Touches already down are kept when this is turned off; only later presses are turned away.
void Input::SetMultiTouchEnabled(bool enabled) { InputState().multiTouch = enabled; }

Vector3 Input::mousePosition() { return Vector3(InputState().mousePosition); }
bool Input::GetMouseButton(int button) { return button == 0 && InputState().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && InputState().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && InputState().mouseUp; }

bool Input::GetKey(KeyCode key) { return Contains(InputState().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(InputState().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(InputState().up, key); }
bool Input::anyKey() { return !InputState().held.empty() || InputState().mouseHeld; }
bool Input::anyKeyDown() { return !InputState().down.empty() || InputState().mouseDown; }
const std::string& Input::inputString() { return InputState().inputString; }
const std::vector<TextEdit>& Input::textEdits() { return InputState().textEdits; }

Vector3 Input::acceleration() { return InputState().acceleration; }
void Input::SetAcceleration(const Vector3& value) { InputState().acceleration = value; }

void Input::InjectPointerDown(int pointerId, Vector2 position) {
    Enqueue({Kind::PointerDown, pointerId, position, {}});
}
void Input::InjectPointerMove(int pointerId, Vector2 position) {
    Enqueue({Kind::PointerMove, pointerId, position, {}});
}
void Input::InjectPointerUp(int pointerId) { Enqueue({Kind::PointerUp, pointerId, std::nullopt, {}}); }
void Input::InjectPointerUp(int pointerId, Vector2 position) { Enqueue({Kind::PointerUp, pointerId, position, {}}); }
void Input::InjectPointerCancel(int pointerId) { Enqueue({Kind::PointerCancel, pointerId, std::nullopt, {}}); }
void Input::InjectKeyDown(KeyCode key) { Enqueue({Kind::KeyDown, static_cast<int>(key), std::nullopt, {}}); }
void Input::InjectKeyUp(KeyCode key) { Enqueue({Kind::KeyUp, static_cast<int>(key), std::nullopt, {}}); }

// For a key that is up, the release is put off to the next frame by ApplyKey. For one already
// held, the press counts as a repeat and the release can take effect in the same frame.
void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}

void Input::InjectText(std::string_view utf8) {
    if (utf8.empty()) return;
    Enqueue({Kind::Text, 0, std::nullopt, std::string(utf8)});
}

void Input::InjectEditKey(KeyCode key, bool shift, bool control) {
    Queued event{Kind::EditKey, static_cast<int>(key), std::nullopt, {}};
    event.shift = shift;
    event.control = control;
    Enqueue(std::move(event));
}

// Unlike InjectText, empty text is queued too, since it tells readers that the composition ended.
// A negative caret becomes 0.
void Input::InjectComposition(std::string_view utf8, int cursor) {
    Enqueue({Kind::Composition, std::max(0, cursor), std::nullopt, std::string(utf8)});
}

uint32_t Input::AddSource(std::function<void()> poll) {
    auto& state = InputState();
    const uint32_t id = state.nextSource++;
    state.sources.emplace_back(id, std::move(poll));
    FrameHook().Ensure();
    return id;
}

void Input::RemoveSource(uint32_t id) {
    std::erase_if(InputState().sources, [id](const auto& source) { return source.first == id; });
}

void Input::Attach() { FrameHook().Ensure(); }

// Replaces the whole state, so sources are dropped, and multi-touch and acceleration return to
// their defaults. Source ids start from 1 again, so an id from before must not be passed to
// RemoveSource afterwards.
void Input::Reset() { InputState() = State{}; }

}  // namespace engine
