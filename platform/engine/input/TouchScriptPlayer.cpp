#include "engine/input/TouchScriptPlayer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

Vector2 At(const TouchScript::Coordinate& x, const TouchScript::Coordinate& y) {
    return {x.Resolve(static_cast<float>(Screen::width())), y.Resolve(static_cast<float>(Screen::height()))};
}

}  // namespace

TouchScriptPlayer::TouchScriptPlayer(TouchScript script) : _script(std::move(script)) {
    _source = Input::AddSource([this] { Poll(); });
}

TouchScriptPlayer::~TouchScriptPlayer() { Input::RemoveSource(_source); }

bool TouchScriptPlayer::finished() const { return _next >= _script.events().size() && _active.empty(); }

bool TouchScriptPlayer::Due(const TouchScript::Event& event, double now, long long frame) const {
    return event.atFrame ? frame >= event.frame : now - _startTime >= event.seconds;
}

int TouchScriptPlayer::FreeFinger() const {
    for (int finger = TouchScript::MaxFinger + 1;; ++finger) {
        if (std::none_of(_active.begin(), _active.end(), [finger](const Active& a) { return a.finger == finger; }))
            return finger;
    }
}

void TouchScriptPlayer::Poll() {
    const double now = Time::unscaledTimeAsDouble();
    const long long frame = Time::frameCount();
    if (!_started) {
        _started = true;
        _startTime = now;
    }
    const auto& events = _script.events();
    // In script order: a later line waits for an earlier one that is not yet due.
    while (_next < events.size() && Due(events[_next], now, frame)) {
        const TouchScript::Event& e = events[_next++];
        ++_played;
        switch (e.kind) {
            case TouchScript::Kind::Down: Input::InjectPointerDown(e.finger, At(e.x, e.y)); break;
            case TouchScript::Kind::Move: Input::InjectPointerMove(e.finger, At(e.x, e.y)); break;
            case TouchScript::Kind::Up:
                if (e.hasPosition) {
                    Input::InjectPointerUp(e.finger, At(e.x, e.y));
                } else {
                    Input::InjectPointerUp(e.finger);
                }
                break;
            case TouchScript::Kind::Cancel: Input::InjectPointerCancel(e.finger); break;
            case TouchScript::Kind::Back: Input::InjectBackKey(); break;
            case TouchScript::Kind::Tap:
            case TouchScript::Kind::Drag: {
                const Active active{FreeFinger(), now, e.duration, At(e.x, e.y),
                                    e.kind == TouchScript::Kind::Drag ? At(e.x2, e.y2) : At(e.x, e.y),
                                    e.kind == TouchScript::Kind::Drag};
                Input::InjectPointerDown(active.finger, active.from);
                _active.push_back(active);
                break;
            }
        }
    }
    for (auto it = _active.begin(); it != _active.end();) {
        const double elapsed = now - it->start;
        if (elapsed <= 0.0 && it->duration > 0.0f) {
            ++it;  // the frame it went down
            continue;
        }
        const float t = it->duration > 0.0f ? static_cast<float>(std::min(elapsed / it->duration, 1.0)) : 1.0f;
        if (it->drag) Input::InjectPointerMove(it->finger, Vector2::LerpUnclamped(it->from, it->to, t));
        if (t >= 1.0f) {
            Input::InjectPointerUp(it->finger);  // a lift in the frame it went down waits a frame
            it = _active.erase(it);
        } else {
            ++it;
        }
    }
    if (!_announced && finished()) {
        _announced = true;
        Debug::Log("TouchScript: all " + std::to_string(_played) + " events played");
    }
}

}  // namespace engine
