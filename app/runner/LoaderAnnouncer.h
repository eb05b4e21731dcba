#pragma once

#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"

namespace TB::QL {

// Prints every event of the scene loader while the app runs headless, with the scene being left
// and the target, so a run's log shows each change of scene step by step. Listens from
// construction to destruction.
class LoaderAnnouncer : public Utils::IEventListener<Core::LoaderEventType> {
public:
    LoaderAnnouncer();
    ~LoaderAnnouncer() override;
    LoaderAnnouncer(const LoaderAnnouncer&) = delete;
    LoaderAnnouncer& operator=(const LoaderAnnouncer&) = delete;

    void OnEvent(Core::LoaderEventType type) override;
};

}  // namespace TB::QL
