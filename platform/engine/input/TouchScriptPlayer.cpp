/*
 * Plays a parsed script frame by frame through a callback registered with Input. Each Poll sends
 * the events that are due, in order, then moves or lifts the running taps and drags. An 'after'
 * line holds the script back until the log sink, which may run on another thread, has seen its
 * text; _watchLock guards what the two share. ArmNext must follow every step of _next, or such a
 * line would never be watched for.
 */
#include "engine/input/TouchScriptPlayer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Uses the screen's size at the moment of the call: "50%" on a width of 1080 gives 540.
Vector2 At(const TouchScript::Coordinate& x, const TouchScript::Coordinate& y) {
    return {x.Resolve(static_cast<float>(Screen::width())), y.Resolve(static_cast<float>(Screen::height()))};
}

// The fingers as Input's own.
class InputOutput final : public TouchOutput {
public:
    void Down(int finger, Vector2 at) override { Input::InjectPointerDown(finger, at); }
    void Move(int finger, Vector2 at) override { Input::InjectPointerMove(finger, at); }
    void Up(int finger, std::optional<Vector2> at) override {
        if (at) {
            Input::InjectPointerUp(finger, *at);
        } else {
            Input::InjectPointerUp(finger);
        }
    }
    void Cancel(int finger) override { Input::InjectPointerCancel(finger); }
    void Back() override { Input::InjectBackKey(); }
    void Type(const std::string& utf8) override { Input::InjectText(utf8); }
    void Key(KeyCode key, bool shift, bool control) override { Input::InjectEditKey(key, shift, control); }
};

TouchOutput& Fallback() {
    static InputOutput output;
    return output;
}

}  // namespace

void TouchScriptPlayer::SetOutput(TouchOutput* output) { _output = output; }

TouchScriptPlayer::TouchScriptPlayer(TouchScript script) : _script(std::move(script)) {
    _source = Input::AddSource([this] { Poll(); });
    const auto& events = _script.events();
    if (std::any_of(events.begin(), events.end(), [](const auto& e) { return e.kind == TouchScript::Kind::After; })) {
        // Added only for scripts with an 'after' line. The empty check matters because find with
        // an empty text matches any message.
        _logSink = Debug::AddSink([this](LogType, const std::string& message) {
            const std::lock_guard lock(_watchLock);
            if (!_watching.empty() && message.find(_watching) != std::string::npos) _seen = true;
        });
        // When the first line is an 'after', messages logged before the first Poll already count.
        ArmNext();
    }
}

TouchScriptPlayer::~TouchScriptPlayer() {
    Input::RemoveSource(_source);
    if (_logSink) Debug::RemoveSink(_logSink);
}

void TouchScriptPlayer::ArmNext() {
    const auto& events = _script.events();
    if (_next >= events.size() || events[_next].kind != TouchScript::Kind::After) return;
    // Said before watching, so this line is not what it waits for.
    Debug::Log("TouchScript: line " + std::to_string(events[_next].line) + " waits for \"" + events[_next].text + "\"");
    // Taken after the log call: the sink locks this same non-recursive mutex, so a sink run inside
    // Debug::Log would deadlock.
    const std::lock_guard lock(_watchLock);
    _watching = events[_next].text;
    _seen = false;
}

bool TouchScriptPlayer::Seen() {
    const std::lock_guard lock(_watchLock);
    if (!_seen) return false;
    _watching.clear();
    _seen = false;
    return true;
}

bool TouchScriptPlayer::finished() const { return _next >= _script.events().size() && _active.empty(); }

// With _frameBase at 300, "120f" is due from frame 420 on. The >= lets an event whose exact moment
// was skipped still play, late.
bool TouchScriptPlayer::Due(const TouchScript::Event& event, double now, long long frame) const {
    return event.atFrame ? frame - _frameBase >= event.frame : now - _startTime >= event.seconds;
}

// Reuses the smallest returned finger first: with 100 and 101 taken and 100 let go, the next is
// 100, not 102.
int TouchScriptPlayer::TakeFinger() {
    if (_letGo.empty()) return _nextFinger++;
    const int finger = _letGo.top();
    _letGo.pop();
    return finger;
}

bool TouchScriptPlayer::Advance(const Active& active, double now) const {
    TouchOutput& out = _output ? *_output : Fallback();
    const double elapsed = now - active.start;
    if (elapsed <= 0.0 && active.duration > 0.0f) return false;  // the frame it went down
    // The cap at 1 stops a long frame from overshooting the end, and a zero duration skips the
    // division. A 2 s drag is at t = 0.25 after 0.5 s.
    const float t = active.duration > 0.0f ? static_cast<float>(std::min(elapsed / active.duration, 1.0)) : 1.0f;
    if (active.drag) out.Move(active.finger, Vector2::LerpUnclamped(active.from, active.to, t));
    if (t < 1.0f) return false;
    out.Up(active.finger, std::nullopt);  // a lift in the frame it went down waits a frame
    return true;
}

void TouchScriptPlayer::Poll() {
    const double now = Time::unscaledTimeAsDouble();
    const long long frame = Time::frameCount();
    if (!_started) {
        _started = true;
        _startTime = now;
    }
    TouchOutput& out = _output ? *_output : Fallback();
    const auto& events = _script.events();
    // In script order: a later line waits for an earlier one that is not yet due.
    while (_next < events.size() && Due(events[_next], now, frame)) {
        if (events[_next].kind == TouchScript::Kind::After) {
            if (!Seen()) break;
            const TouchScript::Event& e = events[_next++];
            ++_played;
            // Both clocks restart here: seen at 7.5 s, a following "2 back" plays at 9.5 s.
            _startTime = now;
            _frameBase = frame;
            Debug::Log("TouchScript: line " + std::to_string(e.line) + " saw \"" + e.text + "\"; the lines after it count from here");
            ArmNext();
            continue;
        }
        const TouchScript::Event& e = events[_next++];
        ++_played;
        // Comes before the event is sent, so a log line the event itself causes can satisfy an
        // 'after' that follows.
        ArmNext();
        switch (e.kind) {
            case TouchScript::Kind::Down: out.Down(e.finger, At(e.x, e.y)); break;
            case TouchScript::Kind::Move: out.Move(e.finger, At(e.x, e.y)); break;
            case TouchScript::Kind::Up: out.Up(e.finger, e.hasPosition ? std::optional(At(e.x, e.y)) : std::nullopt); break;
            case TouchScript::Kind::Cancel: out.Cancel(e.finger); break;
            case TouchScript::Kind::Back: out.Back(); break;
            case TouchScript::Kind::Type: out.Type(e.text); break;
            case TouchScript::Kind::Key: out.Key(e.key, e.shift, e.control); break;
            case TouchScript::Kind::After: break;  // handled above
            case TouchScript::Kind::Tap:
            case TouchScript::Kind::Drag: {
                const Active active{TakeFinger(), now, e.duration, At(e.x, e.y),
                                    e.kind == TouchScript::Kind::Drag ? At(e.x2, e.y2) : At(e.x, e.y),
                                    e.kind == TouchScript::Kind::Drag};
                out.Down(active.finger, active.from);
                _active.push_back(active);
                break;
            }
        }
    }
    // One pass that keeps the order the rest went down in.
    size_t kept = 0;
    for (const Active& active : _active) {
        if (Advance(active, now)) {
            // Returned only after the loop above has handed out fingers, so a tap starting in this
            // frame cannot get one that lifts in it.
            _letGo.push(active.finger);
        } else {
            _active[kept++] = active;
        }
    }
    _active.resize(kept);
    // Logged once; an empty script gets here on its first Poll, with 0 events.
    if (!_announced && finished()) {
        _announced = true;
        Debug::Log("TouchScript: all " + std::to_string(_played) + " events played");
    }
}

}  // namespace engine
