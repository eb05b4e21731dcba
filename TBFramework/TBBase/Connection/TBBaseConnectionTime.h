#pragma once

#include <cstdint>

#include "TBFramework/TBBase/Connection/ITBBaseConnectionTime.h"

namespace TB::Base {

// The connection stopwatch: it accumulates the real time it runs. Main thread only.
class TBBaseConnectionTime : public ITBBaseConnectionTime {
public:
    ~TBBaseConnectionTime() override;

    // The one set up by Initialize; null before.
    static TBBaseConnectionTime* Instance() { return _instance; }

    int32_t ConnectionDuration() const override;
    int32_t TimeSinceBackendDataReceived() const override { return ConnectionDuration() - _backendDataFetchingDuration; }
    int32_t BackendDataFetchingDuration() const override { return _backendDataFetchingDuration; }
    // Becomes the instance, with a stopped stopwatch at zero.
    void Initialize() override;
    // Starts the stopwatch unless it runs.
    void StartTrackingConnection() override;
    // Stops it if it runs.
    void StopTrackingConnection() override;
    // The fetch's duration becomes the current ConnectionDuration.
    void HandleOnBackendDataFetched() override { _backendDataFetchingDuration = ConnectionDuration(); }

    bool IsRunning() const { return _running; }

private:
    double ElapsedSeconds() const;

    static TBBaseConnectionTime* _instance;

    int32_t _backendDataFetchingDuration = 0;
    double _accumulated = 0.0;  // seconds of runs that have ended
    double _startedAt = 0.0;    // real time of the running run's start
    bool _running = false;
};

}  // namespace TB::Base
