#pragma once

#include <functional>
#include <vector>

namespace TB::QL {

// Prints the framework's milestones while the app runs headless, so a run's log shows the modules
// coming up, the backend configuration reaching them and the connection state they settle on,
// the screen's turns and the requests of content-sharing links. Subscribes on construction and
// unsubscribes on destruction.
class RunAnnouncer {
public:
    RunAnnouncer();
    ~RunAnnouncer();
    RunAnnouncer(const RunAnnouncer&) = delete;
    RunAnnouncer& operator=(const RunAnnouncer&) = delete;

private:
    template <class TEvent, class Handler>
    void Announce(Handler handler);
    template <class TEvent>
    void AnnounceSection(const char* eventName);

    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace TB::QL
