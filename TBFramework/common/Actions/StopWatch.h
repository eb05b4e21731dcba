#pragma once

namespace TBCommon {

// Seconds of real time since it was made or last reset; it runs on while game time is paused.
class StopWatch {
public:
    StopWatch();
    void Reset();
    float GetTime() const;

private:
    float lastTime;
};

}  // namespace TBCommon
