#include "app/activities/RandomBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void RandomBehaviour::StartInteract(FinishCallback callback) {
    FinishListener* drawn = nullptr;
    if (!finishListeners.empty())
        drawn = finishListeners[engine::Random::Range(0, static_cast<int>(finishListeners.size()))].get();
    if (!drawn || drawn == this) {
        // Nothing to hand the start to: report, so a waiting starter goes on.
        engine::Debug::LogWarning("RandomBehaviour: no listener to draw on " + gameObject()->name());
        if (callback) callback(this);
        return;
    }
    drawn->StartInteract(std::move(callback));
}

}  // namespace TB::QL::Core
