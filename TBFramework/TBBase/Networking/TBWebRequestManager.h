#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::Base {

class TBWebRequestInternal;

// Runs the routines of the framework's HTTP requests, at most ConcurrentRequestsCount at once;
// the rest wait, and start strictly in the order they came. Lives on a hidden object
// "TBWebRequestManager", kept across scene loads, and keeps its requests alive while they run
// or wait. Main thread only.
class TBWebRequestManager : public engine::Behaviour {
public:
    static constexpr int ConcurrentRequestsCount = 6;
    static constexpr const char* ClassName = "TBWebRequestManager";

    // Creates the object on first use.
    static TBWebRequestManager* Instance();

    // Starts the routine when a slot is free (the request leaves when it delivers its answer),
    // else queues the pair. A request already running is refused with an error line.
    void StartRequest(std::shared_ptr<TBWebRequestInternal> request, engine::Routine routine);
    // Stops a running request's routine or drops a waiting one; a freed slot goes to the next.
    void StopRequest(const TBWebRequestInternal* request);
    // Replaces a running request's routine with this one, started at once.
    void RestartRequest(const TBWebRequestInternal* request, engine::Routine routine);
    void TryStartNextPendingRequest();

    int RunningRequestsCount() const { return static_cast<int>(_pendingRequestsList.size()); }
    int WaitingRequestsCount() const { return static_cast<int>(_waitingRequestsList.size()); }
    bool IsRunning(const TBWebRequestInternal* request) const;
    bool IsWaiting(const TBWebRequestInternal* request) const;

private:
    struct RunningRequest {
        std::shared_ptr<TBWebRequestInternal> request;
        engine::Coroutine routine;
    };

    std::vector<RunningRequest>::iterator RunningEntry(const TBWebRequestInternal* request);
    RunningRequest* FindRunning(const TBWebRequestInternal* request);
    void OnRequestFinished(const TBWebRequestInternal* request);

    std::vector<RunningRequest> _pendingRequestsList;  // the running requests, in start order
    std::deque<std::pair<std::shared_ptr<TBWebRequestInternal>, engine::Routine>> _waitingRequestsList;
};

}  // namespace TB::Base
