/*
 * Measures elapsed time as the engine's real-time clock now minus the reading kept in lastTime.
 */
#include "TBFramework/common/Actions/StopWatch.h"

#include "engine/core/Time.h"

namespace TBCommon {

StopWatch::StopWatch() : lastTime(engine::Time::realtimeSinceStartup()) {}

void StopWatch::Reset() { lastTime = engine::Time::realtimeSinceStartup(); }

float StopWatch::GetTime() const { return engine::Time::realtimeSinceStartup() - lastTime; }

}  // namespace TBCommon
