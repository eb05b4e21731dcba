#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <queue>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/TouchScript.h"
#include "engine/math/Vector2.h"

namespace engine {

// Where a played script's fingers go. Positions are screen pixels from the bottom-left corner.
class TouchOutput {
public:
    virtual ~TouchOutput() = default;
    virtual void Down(int finger, Vector2 at) = 0;
    virtual void Move(int finger, Vector2 at) = 0;
    // Without a position the finger lifts where it is.
    virtual void Up(int finger, std::optional<Vector2> at) = 0;
    virtual void Cancel(int finger) = 0;
    virtual void Back() = 0;
    // Typing into the focused text field: text, and an editing key with its modifiers.
    virtual void Type(const std::string& utf8) = 0;
    virtual void Key(KeyCode key, bool shift, bool control) = 0;
};

// Plays a touch script into Input as a source: at the start of every input phase it injects what
// fell due since the last frame (times count from the player's first frame, in unscaled time;
// frames are the frame count; after an `after` line both count from the frame that saw its log
// line), and moves its drags a step along their lines. Main thread only (the log is watched from
// any thread).
class TouchScriptPlayer {
public:
    explicit TouchScriptPlayer(TouchScript script);
    ~TouchScriptPlayer();
    TouchScriptPlayer(const TouchScriptPlayer&) = delete;
    TouchScriptPlayer& operator=(const TouchScriptPlayer&) = delete;

    // Sends the fingers to `output` from now on instead of into Input (null: Input again). The
    // output must outlive the player or be taken back before it goes.
    void SetOutput(TouchOutput* output);

    // Every event was played and every tap and drag has lifted.
    bool finished() const;
    int played() const { return _played; }

private:
    struct Active {
        int finger;
        double start;
        float duration;
        Vector2 from, to;
        bool drag;
    };

    void Poll();
    bool Due(const TouchScript::Event& event, double now, long long frame) const;
    // Starts watching the log for the next line's text when it is an `after`.
    void ArmNext();
    bool Seen();
    // Moves a tap or drag on in this frame; true once it has lifted.
    bool Advance(const Active& active, double now) const;
    // The lowest finger from 100 that no tap or drag holds.
    int TakeFinger();

    TouchScript _script;
    size_t _next = 0;
    int _played = 0;
    bool _started = false;
    bool _announced = false;
    double _startTime = 0.0;
    std::vector<Active> _active;  // in the order they went down
    // Every finger from _nextFinger up is free; below it, the free ones are those let go again.
    int _nextFinger = TouchScript::MaxFinger + 1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> _letGo;
    uint32_t _source = 0;
    TouchOutput* _output = nullptr;
    long long _frameBase = 0;  // frame times count from here
    int _logSink = 0;
    std::mutex _watchLock;     // guards the two below, which the log sink reads and sets
    std::string _watching;     // the text an `after` waits for; empty: none
    bool _seen = false;
};

}  // namespace engine
