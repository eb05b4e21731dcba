/*
 * Keeps one process-wide record of the screen's size, orientation, safe area and rotation
 * settings, and plays rotations out over frames. Requests change the record and arm a hook;
 * StepRotation, run in the Input phase, counts a pending turn down, places the screen and then
 * raises the events. Safe-area insets are stored against the hardware's edges and converted
 * through the current orientation on each read and write, so a turn leaves them untouched.
 * SetResolution clears them, so a custom safe area has to be set after it.
 */
#include "engine/core/Screen.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/PhaseHook.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace engine {
namespace {

// Safe-area insets on the hardware's edges, named as they lie when the device is held upright
// (portrait), so they turn with the device.
struct HardwareInsets {
    // Both inset structs are filled by position and their fields stand in different orders, so
    // reordering either one silently breaks ToScreen and ToHardware.
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

// The same insets on the screen's edges as it stands now.
struct ScreenInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// A rotation under way. framesLeft is a copy of changeFrames, so changing that setting does not
// affect a turn already counting.
struct Turn {
    ScreenOrientation target;
    int framesLeft;
};

struct State {
    int width = 1920;
    int height = 1080;
    float dpi = 320.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    ScreenOrientation requested = ScreenOrientation::LandscapeLeft;
    // Empty until SetDeviceOrientation is called; readers then fall back on the current
    // orientation.
    std::optional<ScreenOrientation> device;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    HardwareInsets insets;
    std::optional<Turn> turn;
    int changeFrames = 2;
    int sleepTimeout = Screen::SystemSetting;
};

State& ScreenState() {
    static State state;
    return state;
}

Event<ScreenOrientation>& OrientationChangedEvent() {
    static Event<ScreenOrientation> event;
    return event;
}

Event<int, int>& ResolutionChangedEvent() {
    static Event<int, int> event;
    return event;
}

// Declared early because the hook's callback runs StepRotation, which reaches the hook again
// through BeginTurn.
void StepRotation();

PhaseHook& RotationHook() {
    static PhaseHook hook(FramePhase::Input, [] { StepRotation(); });
    return hook;
}

const bool registered = [] {
    StaticState::RegisterReset("engine::Screen", &Screen::Reset);
    return true;
}();

// Relies on the four real orientations being numbered 1 to 4 without a gap; AutoRotation (5)
// fails, and so does a stray cast such as 0.
bool IsConcrete(ScreenOrientation orientation) {
    const int value = static_cast<int>(orientation);
    return value >= static_cast<int>(ScreenOrientation::Portrait) &&
           value <= static_cast<int>(ScreenOrientation::LandscapeRight);
}

// Example for LandscapeLeft: hardware insets of top 100 and left 40 become screen insets of left
// 100 and bottom 40.
ScreenInsets ToScreen(const HardwareInsets& h, ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::PortraitUpsideDown: return {h.right, h.left, h.bottom, h.top};
        // Turned a quarter counter-clockwise: the hardware's top is on the left.
        case ScreenOrientation::LandscapeLeft: return {h.top, h.bottom, h.right, h.left};
        case ScreenOrientation::LandscapeRight: return {h.bottom, h.top, h.left, h.right};
        default: return {h.left, h.right, h.top, h.bottom};
    }
}

// Exact inverse of ToScreen, case for case: in LandscapeLeft, screen left 100 and bottom 40 give
// back hardware top 100 and left 40. Change the two together, or a safe area would read back
// different from the one set.
HardwareInsets ToHardware(const ScreenInsets& s, ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::PortraitUpsideDown: return {s.bottom, s.top, s.right, s.left};
        case ScreenOrientation::LandscapeLeft: return {s.left, s.right, s.bottom, s.top};
        case ScreenOrientation::LandscapeRight: return {s.right, s.left, s.top, s.bottom};
        default: return {s.top, s.bottom, s.left, s.right};
    }
}

bool Allowed(const State& state, ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return state.autorotateToPortrait;
        case ScreenOrientation::PortraitUpsideDown: return state.autorotateToPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return state.autorotateToLandscapeLeft;
        case ScreenOrientation::LandscapeRight: return state.autorotateToLandscapeRight;
        default: return false;
    }
}

// Where automatic rotation takes the screen: the way the device is held if allowed, else stay,
// else the other orientation of the same family, else any allowed one.
ScreenOrientation AutoTarget(const State& state) {
    const ScreenOrientation held = state.device.value_or(state.orientation);
    if (Allowed(state, held)) return held;
    if (Allowed(state, state.orientation)) return state.orientation;
    // Reached when the held and the current orientation are both switched off. With the screen in
    // LandscapeLeft and the device in Portrait, LandscapeRight is tried first, which keeps width
    // and height as they are.
    const ScreenOrientation sibling = IsLandscape(state.orientation)
                                          ? (state.orientation == ScreenOrientation::LandscapeLeft
                                                 ? ScreenOrientation::LandscapeRight
                                                 : ScreenOrientation::LandscapeLeft)
                                          : (state.orientation == ScreenOrientation::Portrait
                                                 ? ScreenOrientation::PortraitUpsideDown
                                                 : ScreenOrientation::Portrait);
    if (Allowed(state, sibling)) return sibling;
    for (auto candidate : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                           ScreenOrientation::LandscapeRight, ScreenOrientation::PortraitUpsideDown}) {
        if (Allowed(state, candidate)) return candidate;
    }
    // All four switches are off; answering the current orientation makes StepRotation begin no
    // turn.
    return state.orientation;
}

// With changeFrames at 2, the next countdown lowers framesLeft to 1 and the one after to 0, which
// completes the turn. A turn begun inside StepRotation first counts down on a later step, as the
// countdown there has already been passed.
void BeginTurn(State& state, ScreenOrientation target) {
    state.turn = Turn{target, state.changeFrames};
    RotationHook().Ensure();
}

// Puts the screen in `target` now; answers whether width and height swapped.
bool Place(State& state, ScreenOrientation target) {
    // Must be compared before orientation is overwritten. From LandscapeLeft at 1920 x 1080,
    // LandscapeRight keeps the size and Portrait makes it 1080 x 1920.
    const bool swap = IsLandscape(target) != IsLandscape(state.orientation);
    state.orientation = target;
    if (swap) std::swap(state.width, state.height);
    return swap;
}

void SetSwitch(bool State::*field, bool value) {
    auto& state = ScreenState();
    state.*field = value;
    // Nothing turns here: the next step decides whether the changed switch drives the screen out
    // of its orientation or lets it follow the device.
    if (state.requested == ScreenOrientation::AutoRotation) RotationHook().Ensure();
}

// Each frame's Input phase: a turn in progress counts down; automatic rotation looks again.
void StepRotation() {
    auto& state = ScreenState();
    if (state.turn && --state.turn->framesLeft <= 0) {
        // Copied out because the reset destroys the turn. Clearing it and placing the screen come
        // before the events, so handlers read the new orientation and size and may ask for another
        // turn.
        const ScreenOrientation target = state.turn->target;
        state.turn.reset();
        const bool swapped = Place(state, target);
        OrientationChangedEvent().Invoke(target);
        if (swapped) ResolutionChangedEvent().Invoke(state.width, state.height);
    }
    // Checked after the countdown, so automatic rotation can start a new turn in the frame that
    // finished one; a turn begun by a handler above is left to run.
    if (state.requested == ScreenOrientation::AutoRotation && !state.turn) {
        const ScreenOrientation target = AutoTarget(state);
        if (target != state.orientation) BeginTurn(state, target);
    }
}

}  // namespace

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

int Screen::width() { return ScreenState().width; }
int Screen::height() { return ScreenState().height; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen.SetResolution: refused " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    auto& state = ScreenState();
    // Done before the equality test, so setting the same size again still restores the full-screen
    // safe area, though it raises no event.
    state.insets = {};
    if (state.width == width && state.height == height) return;
    state.width = width;
    state.height = height;
    ResolutionChangedEvent().Invoke(width, height);
}

float Screen::dpi() { return ScreenState().dpi; }

void Screen::SetDpi(float dpi) {
    // The negated comparison also catches NaN, which compares false with everything; infinity
    // passes it and needs its own test.
    if (!(dpi >= 0.0f) || std::isinf(dpi)) {
        Debug::LogError("Screen.SetDpi: refused " + std::to_string(dpi));
        return;
    }
    ScreenState().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return ScreenState().orientation; }
ScreenOrientation Screen::requestedOrientation() { return ScreenState().requested; }
bool Screen::isOrientationChanging() { return ScreenState().turn.has_value(); }
int Screen::orientationChangeFrames() { return ScreenState().changeFrames; }

void Screen::SetOrientationChangeFrames(int frames) {
    if (frames < 1) {
        Debug::LogError("Screen.SetOrientationChangeFrames: refused " + std::to_string(frames) + " (at least 1)");
        return;
    }
    ScreenState().changeFrames = frames;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (!IsConcrete(orientation) && orientation != ScreenOrientation::AutoRotation) {
        Debug::LogError("Screen.SetOrientation: refused unknown orientation " +
                        std::to_string(static_cast<int>(orientation)));
        return;
    }
    auto& state = ScreenState();
    state.requested = orientation;
    // A turn already running is kept: StepRotation lets it finish before automatic rotation picks
    // a target.
    if (orientation == ScreenOrientation::AutoRotation) {
        RotationHook().Ensure();  // the next frame looks where the device points
        return;
    }
    if (state.turn) {
        // Asking again for the same target must not restart the countdown, or a caller that asks
        // every frame could hold the turn off for good.
        if (state.turn->target == orientation) return;
        if (orientation == state.orientation) {
            state.turn.reset();  // turned back before the turn completed
            return;
        }
        state.turn->target = orientation;
        state.turn->framesLeft = state.changeFrames;
        return;
    }
    if (orientation != state.orientation) BeginTurn(state, orientation);
}

void Screen::SetCurrentOrientation(ScreenOrientation orientation) {
    if (!IsConcrete(orientation)) {
        Debug::LogError(std::string("Screen.SetCurrentOrientation: refused ") + ToString(orientation) +
                        " (name the orientation itself)");
        return;
    }
    auto& state = ScreenState();
    state.turn.reset();
    // Replaces AutoRotation as well; otherwise a later step could turn the screen away again.
    state.requested = orientation;
    Place(state, orientation);
}

ScreenOrientation Screen::deviceOrientation() {
    const auto& state = ScreenState();
    return state.device.value_or(state.orientation);
}

void Screen::SetDeviceOrientation(ScreenOrientation orientation) {
    if (!IsConcrete(orientation)) {
        Debug::LogError(std::string("Screen.SetDeviceOrientation: refused ") + ToString(orientation));
        return;
    }
    auto& state = ScreenState();
    state.device = orientation;
    if (state.requested == ScreenOrientation::AutoRotation) RotationHook().Ensure();
}

bool Screen::autorotateToPortrait() { return ScreenState().autorotateToPortrait; }
void Screen::SetAutorotateToPortrait(bool value) { SetSwitch(&State::autorotateToPortrait, value); }
bool Screen::autorotateToPortraitUpsideDown() { return ScreenState().autorotateToPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool value) { SetSwitch(&State::autorotateToPortraitUpsideDown, value); }
bool Screen::autorotateToLandscapeLeft() { return ScreenState().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool value) { SetSwitch(&State::autorotateToLandscapeLeft, value); }
bool Screen::autorotateToLandscapeRight() { return ScreenState().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool value) { SetSwitch(&State::autorotateToLandscapeRight, value); }

Rect Screen::safeArea() {
    const auto& state = ScreenState();
    // Example: LandscapeLeft at 1920 x 1080 with a hardware top inset of 100 gives x 100 and width
    // 1820. Turned to Portrait, 1080 x 1920, the same inset gives y 0 and height 1820.
    const ScreenInsets insets = ToScreen(state.insets, state.orientation);
    return Rect(insets.left, insets.bottom, static_cast<float>(state.width) - insets.left - insets.right,
                static_cast<float>(state.height) - insets.top - insets.bottom);
}

void Screen::SetSafeArea(Rect area) {
    auto& state = ScreenState();
    // Distances in from each edge. y grows upwards, so yMin is the bottom inset and the top one is
    // what remains above yMax. During a turn the area is read against the orientation and size
    // from before it completes.
    const ScreenInsets insets{area.xMin(), static_cast<float>(state.width) - area.xMax(),
                              static_cast<float>(state.height) - area.yMax(), area.yMin()};
    state.insets = ToHardware(insets, state.orientation);
}

Event<ScreenOrientation>& Screen::orientationChanged() { return OrientationChangedEvent(); }
Event<int, int>& Screen::resolutionChanged() { return ResolutionChangedEvent(); }

int Screen::sleepTimeout() { return ScreenState().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { ScreenState().sleepTimeout = seconds; }

void Screen::Reset() {
    (void)registered;
    // Also drops a running turn. If the hook still fires afterwards, StepRotation finds no turn
    // and a fixed requested orientation, and does nothing.
    ScreenState() = State{};
    OrientationChangedEvent().Clear();
    ResolutionChangedEvent().Clear();
}

}  // namespace engine
