#pragma once

#include <cstdint>

namespace TB::Base {

// How long the start-up connection has taken, in whole seconds.
class ITBBaseConnectionTime {
public:
    virtual ~ITBBaseConnectionTime() = default;

    // Seconds the connection stopwatch has run (truncated).
    virtual int32_t ConnectionDuration() const = 0;
    // ConnectionDuration less the fetch's duration.
    virtual int32_t TimeSinceBackendDataReceived() const = 0;
    virtual int32_t BackendDataFetchingDuration() const = 0;
    virtual void Initialize() = 0;
    virtual void StartTrackingConnection() = 0;
    virtual void StopTrackingConnection() = 0;
    virtual void HandleOnBackendDataFetched() = 0;
};

}  // namespace TB::Base
