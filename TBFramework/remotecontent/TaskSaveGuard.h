#pragma once

#include "engine/core/Behaviour.h"

namespace TB::Common::RemoteContent {

// Stops the running content tasks when the app quits: a hidden object kept across scene loads,
// made once by the manager's initialisation.
class TaskSaveGuard : public engine::Behaviour {
public:
    static void Instantiate();
    static TaskSaveGuard* Current();

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace TB::Common::RemoteContent
