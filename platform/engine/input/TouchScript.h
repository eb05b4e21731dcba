#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// A small text of timed touches that drives a run through the normal input path (the runner's
// --touch-script). One event per line, '#' starts a comment, blank lines are skipped:
//
//   TIME down FINGER X Y          a finger goes down
//   TIME move FINGER X Y          it moves there
//   TIME up FINGER [X Y]          it lifts (where it is, or after moving there)
//   TIME cancel FINGER            the system takes it away
//   TIME tap X Y [HOLD]           a finger of its own goes down and lifts HOLD seconds later
//                                 (0 or none: in the next frame)
//   TIME drag X1 Y1 X2 Y2 SECONDS a finger of its own goes down at the first point, moves
//                                 along the line every frame for SECONDS and lifts at the second
//   TIME back                     the device's back key
//   TIME type TEXT                types TEXT (the rest of the line) into the focused text field
//   TIME key KEY                  presses an editing key: left, right, home, end, backspace,
//                                 delete or return, each with "shift+" and "ctrl+" before it
//                                 as wanted, or ctrl+a (select all), ctrl+c (copy), ctrl+x (cut)
//                                 or ctrl+v (paste)
//   TIME after TEXT               waits until a log line holding TEXT has been logged (since
//                                 the line before it played); the lines after it count their
//                                 times from the frame that saw it
//
// TIME is seconds since the script started ("2", "2.5s") or a frame number ("120f"). X and Y are
// pixels from the bottom-left corner, or percentages of the screen's width and height ("50%").
// FINGER is 0 to 99; a tap or drag takes the lowest finger from 100 that none of the others
// holds. Events play in the order written: a line waits for the lines before it. A UTF-8
// byte-order mark at the start is skipped; a refusal quotes what it read with invisible and
// control characters escaped. Bounds: at most 1 MiB, 10,000 events, times up to 1,000,000 s or frames up to
// 1,000,000,000, coordinates within ±100,000 pixels or ±1,000 %, holds and drags up to 3,600 s,
// an after's or a type's text up to 200 bytes (it cannot hold '#', which starts a comment, nor
// control characters).
class TouchScript {
public:
    struct Coordinate {
        float value = 0.0f;
        bool percent = false;
        // Pixels along an axis of this many pixels.
        float Resolve(float extent) const { return percent ? value / 100.0f * extent : value; }
    };
    enum class Kind { Down, Move, Up, Cancel, Tap, Drag, Back, After, Type, Key };
    struct Event {
        int line = 0;
        bool atFrame = false;
        double seconds = 0.0;  // when !atFrame
        long long frame = 0;   // when atFrame
        Kind kind = Kind::Down;
        int finger = 0;
        bool hasPosition = false;
        Coordinate x, y, x2, y2;
        float duration = 0.0f;  // tap hold, drag time
        std::string text;       // after: the text a log line must hold; type: the text typed
        KeyCode key = KeyCode::None;  // key, with its modifiers
        bool shift = false;
        bool control = false;
    };

    static constexpr size_t MaxBytes = 1 << 20;
    static constexpr size_t MaxEvents = 10000;
    static constexpr int MaxFinger = 99;
    static constexpr size_t MaxAfterText = 200;

    // False with a clear message ("line 3: ...") for text that is not a touch script.
    static bool TryParse(std::string_view text, TouchScript& script, std::string& error);
    static bool TryLoad(const std::filesystem::path& path, TouchScript& script, std::string& error);

    const std::vector<Event>& events() const { return _events; }
    // The script in its normal form, one event per line; it parses back to the same events.
    std::string ToString() const;

private:
    std::vector<Event> _events;
};

const char* ToString(TouchScript::Kind kind);

}  // namespace engine
