/*
 * Sums the real time between start and stop calls and derives whole-second durations from it.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionTime.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::Base {

TBBaseConnectionTime* TBBaseConnectionTime::_instance = nullptr;

TBBaseConnectionTime::~TBBaseConnectionTime() {
    // A newer stopwatch may have taken over the instance, and its pointer must survive this
    // destruction.
    if (_instance == this) _instance = nullptr;
}

void TBBaseConnectionTime::Initialize() {
    // As a local static it registers the reset once, however often Initialize runs.
    static const engine::StaticStateReset reset("TB::Base::TBBaseConnectionTime", [] { _instance = nullptr; });
    _instance = this;
    _accumulated = 0.0;
    _running = false;
    _backendDataFetchingDuration = 0;
}

double TBBaseConnectionTime::ElapsedSeconds() const {
    return _accumulated + (_running ? engine::Time::realtimeSinceStartupAsDouble() - _startedAt : 0.0);
}

int32_t TBBaseConnectionTime::ConnectionDuration() const {
    // Drops the fraction: 7.9 s counts as 7.
    return static_cast<int32_t>(ElapsedSeconds());
}

void TBBaseConnectionTime::StartTrackingConnection() {
    if (_running) return;
    _running = true;
    _startedAt = engine::Time::realtimeSinceStartupAsDouble();
}

void TBBaseConnectionTime::StopTrackingConnection() {
    if (!_running) return;
    // Runs add up: 4 s, a pause and another 3 s give 7 s.
    _accumulated += engine::Time::realtimeSinceStartupAsDouble() - _startedAt;
    _running = false;
}

}  // namespace TB::Base
