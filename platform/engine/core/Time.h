#pragma once

namespace engine {

// The frame clock. Written by the Runtime at the start of every frame; main thread only.
class Time {
public:
    static float time() { return static_cast<float>(_time); }
    static double timeAsDouble() { return _time; }
    // Inside a fixed step this is fixedDeltaTime, as fixed-step code expects.
    static float deltaTime() { return _inFixedTimeStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static int frameCount() { return _frameCount; }
    // In tests this advances with the steps; in the app it is the wall clock since start-up.
    static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
    static double realtimeSinceStartupAsDouble();
    static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

    // The fixed step (physics): its length in scaled seconds, and the scaled time at which the
    // current (or last) fixed step began.
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(_fixedTime); }
    static double fixedTimeAsDouble() { return _fixedTime; }
    static bool inFixedTimeStep() { return _inFixedTimeStep; }

private:
    friend class Runtime;
    static void Reset(bool realClock);
    static void Advance(float unscaledDelta);

    static double _time;
    static double _fixedTime;
    static float _fixedDeltaTime;
    static bool _inFixedTimeStep;
    static double _unscaledTime;
    static float _deltaTime;
    static float _unscaledDeltaTime;
    static float _timeScale;
    static float _maximumDeltaTime;
    static int _frameCount;
    static bool _realClock;
    static double _steppedRealtime;
};

}  // namespace engine
