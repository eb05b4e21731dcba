#pragma once

#include <string>

#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"
#include "engine/core/SceneManager.h"

namespace TB::QL {

// Prints every event of the scene loader while the app runs headless, with the scene being left
// and the target, so a run's log shows each change of scene step by step. Listens from
// construction to destruction. With a scene to quit at, asks the app to quit once the loader has
// brought that scene in (its cover gone), or once the scene is loaded without the loader (the
// starter loads the start scene itself), and prints the game time it took.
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
    void Reached();

    std::string _quitAtScene;
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> _loadedDirectly;
};

}  // namespace TB::QL
