#pragma once

#include "app/core/MainHubMenuType.h"

namespace TB::QL {

// Prints each hub menu as it opens and closes (the hub's modules, and the study center), with the
// game time, so a run's log shows where the child is in the hub: "quillora: hub: Main opened at
// 12.40 s". Listens from construction to destruction.
class HubAnnouncer {
public:
    HubAnnouncer();
    ~HubAnnouncer();
    HubAnnouncer(const HubAnnouncer&) = delete;
    HubAnnouncer& operator=(const HubAnnouncer&) = delete;

private:
    void HandleMenuChange(MainHubMenuType type, bool shown);
};

}  // namespace TB::QL
