#pragma once

#include <string>

#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"

namespace TB::QL {

// Prints every event of the scene loader while the app runs headless, with the scene being left
// and the target, so a run's log shows each change of scene step by step. Listens from
// construction to destruction. With a scene to quit at, asks the app to quit once the loader has
// brought that scene in (its cover gone) and prints the game time it took.
class LoaderAnnouncer : public Utils::IEventListener<Core::LoaderEventType> {
public:
    explicit LoaderAnnouncer(std::string quitAtScene = {});
    ~LoaderAnnouncer() override;
    LoaderAnnouncer(const LoaderAnnouncer&) = delete;
    LoaderAnnouncer& operator=(const LoaderAnnouncer&) = delete;

    void OnEvent(Core::LoaderEventType type) override;

    // The game time at which the last run reached its quit scene; negative before then.
    static double ReachedQuitSceneAt();

private:
    std::string _quitAtScene;
};

}  // namespace TB::QL
