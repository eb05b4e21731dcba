#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One stroke of text editing, in the order the frame's strokes came: typed or pasted text, an
// editing key (auto-repeats included, with the modifiers held), or the IME's composition.
struct TextEdit {
    enum class Kind { Text, Key, Composition };
    Kind kind = Kind::Text;
    // Text: what was typed; Composition: the text being composed, not yet typed (empty: none).
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
    // Composition: the IME's caret within its text, in code points.
    int cursor = 0;
};

// The frame's pointers and keys.
//
// Whatever produces input (the runner's window, tests, the QA tools' touch simulators) hands it
// in through the Inject functions. What they queue becomes the frame's state in the next
// FramePhase::Input, with one change per pointer and per key in a frame: a press and a release
// queued together read as two frames (Began, then Ended), as on a device. A touch that ended
// or was cancelled is listed in that frame and gone in the next. Pointer ids are the touches'
// finger ids; any number of pointers may be down at once (the game-side touch kit keeps its own
// limit), and a frame's work grows with its events, not with their square. Reading is free at
// any time and answers the state of the current frame.
// Main thread only.
class Input {
public:
    // This frame's touches, in the order they began.
    static int touchCount();
    // An index outside [0, touchCount) logs an error and answers a zeroed touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // This frame's touch of that finger, or null; valid until the next input phase. Found in
    // constant time, however many fingers are down.
    static const Touch* FindTouch(int fingerId);
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    // Off: only the first finger down is reported.
    static void SetMultiTouchEnabled(bool enabled);

    // The mouse follows the first finger that went down while no finger drove it (button 0);
    // it keeps its last position when the finger lifts.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed in this frame (UTF-8).
    static const std::string& inputString();
    // This frame's editing strokes in their order: every injected text, every key that went
    // down (Shift and Control held at that moment) and every editing key and composition.
    static const std::vector<TextEdit>& textEdits();

    // The accelerometer, in units of gravity; (0, 0, -1) for a device lying face up unless set.
    static Vector3 acceleration();
    static void SetAcceleration(const Vector3& value);

    // Feeding. A pointer that is already down, or not down, when an event needs the other is
    // refused with a warning when its turn comes.
    static void InjectPointerDown(int pointerId, Vector2 position);
    static void InjectPointerMove(int pointerId, Vector2 position);
    // Lifts the pointer where it is.
    static void InjectPointerUp(int pointerId);
    static void InjectPointerUp(int pointerId, Vector2 position);
    // The system took the touch away (the app lost focus, a call came in).
    static void InjectPointerCancel(int pointerId);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down now, up a frame later.
    static void InjectKeyPress(KeyCode key);
    // The device's back key, pressed and released.
    static void InjectBackKey() { InjectKeyPress(KeyCode::Escape); }
    static void InjectText(std::string_view utf8);
    // An editing key's stroke (a press or its auto-repeat) that changes no key's state: the
    // window's arrows, Backspace, Delete, Home, End, Return and Control+A.
    static void InjectEditKey(KeyCode key, bool shift = false, bool control = false);
    // The IME's text being composed (empty: the composition ended) and its caret in code points.
    static void InjectComposition(std::string_view utf8, int cursor);

    // Sources of input (a window, a touch script) are polled at the start of every input phase,
    // in the order added, and inject what happened since the last frame; what they inject is
    // read in the same frame. Answers an id for RemoveSource.
    static uint32_t AddSource(std::function<void()> poll);
    static void RemoveSource(uint32_t id);
    // Makes the running Runtime read input every frame from now on (it does once anything is
    // injected or a source is added): work added to FramePhase::Input after this call runs
    // after the frame's input has been read.
    static void Attach();

    // Forgets every touch, key and queued event. Registered with StaticState.
    static void Reset();
};

}  // namespace engine
