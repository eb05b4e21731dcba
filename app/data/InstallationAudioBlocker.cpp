/*
 * Keeps the list of holders and signals a stop when the first one arrives and a resume when a
 * removal leaves the list empty; after a static-state reset the next use starts with a new
 * instance and no holders.
 */
#include "app/data/InstallationAudioBlocker.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/StaticState.h"

namespace TB::QL {

InstallationAudioBlocker& InstallationAudioBlocker::Instance() {
    static std::unique_ptr<InstallationAudioBlocker> instance;
    static const engine::StaticStateReset reset("TB::QL::InstallationAudioBlocker", [] { instance.reset(); });
    if (!instance) instance = std::make_unique<InstallationAudioBlocker>();
    return *instance;
}

void InstallationAudioBlocker::AddBlocker(engine::Object* blocker) {
    _blockerList.emplace_back(blocker);
    // Tested after the append, so a second holder makes it 2 and raises nothing.
    if (_blockerList.size() == 1) ToggleAudioEvent.Invoke(false);
}

void InstallationAudioBlocker::RemoveBlocker(engine::Object* blocker) {
    std::erase_if(_blockerList, [blocker](const engine::Ref<engine::Object>& entry) {
        return !entry || entry.get() == blocker;
    });
    if (_blockerList.empty()) ToggleAudioEvent.Invoke(true);
}

}  // namespace TB::QL
