#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
}

double Time::_time = 0;
double Time::_fixedTime = 0;
float Time::_fixedDeltaTime = 0.02f;
bool Time::_inFixedTimeStep = false;
double Time::_unscaledTime = 0;
float Time::_deltaTime = 0;
float Time::_unscaledDeltaTime = 0;
float Time::_timeScale = 1;
float Time::_maximumDeltaTime = 1.0f / 3.0f;
int Time::_frameCount = 0;
bool Time::_realClock = false;
double Time::_steppedRealtime = 0;

double Time::realtimeSinceStartupAsDouble() {
    if (!_realClock) return _steppedRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
}

void Time::Reset(bool realClock) {
    _time = _unscaledTime = 0;
    _fixedTime = 0;
    _fixedDeltaTime = 0.02f;
    _inFixedTimeStep = false;
    _deltaTime = _unscaledDeltaTime = 0;
    _timeScale = 1;
    _maximumDeltaTime = 1.0f / 3.0f;
    _frameCount = 0;
    _realClock = realClock;
    _steppedRealtime = 0;
    startTime = std::chrono::steady_clock::now();
}

void Time::SetFixedDeltaTime(float seconds) {
    // A step of zero would never end the accumulator loop.
    _fixedDeltaTime = seconds < 0.0001f ? 0.0001f : seconds;
}

void Time::Advance(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    _steppedRealtime += unscaledDelta;
    // A stall of the real clock must not turn into one huge game step; stepped tests mean what they ask.
    const float clamped = _realClock && unscaledDelta > _maximumDeltaTime ? _maximumDeltaTime : unscaledDelta;
    _unscaledDeltaTime = clamped;
    _unscaledTime += clamped;
    _deltaTime = clamped * _timeScale;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace engine
