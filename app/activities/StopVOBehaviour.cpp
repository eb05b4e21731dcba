/*
 * Stops sounds by name, taking them from the record given by SetVO or, without one, loading each
 * listed record to learn its name.
 */
#include "app/activities/StopVOBehaviour.h"

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/ActivitySoundManager.h"

namespace TB::QL::Core {

void StopVOBehaviour::SetVO(std::shared_ptr<TBCommon::SoundInfo> sound) { _sounds = {std::move(sound)}; }

void StopVOBehaviour::DoMyInteractLogic() {
    for (const auto& sound : _sounds)
        if (sound) ActivitySoundManager::StopSound(sound->name);
    // Even a null passed to SetVO fills `_sounds`, so the list is then skipped.
    if (!_sounds.empty()) {
        DoMyInteractFinish();
        return;
    }
    for (const auto& record : vosToStop) {
        if (record.empty()) continue;
        if (const auto sound = TBCommon::SoundInfo::Load(record.path)) ActivitySoundManager::StopSound(sound->name);
    }
    DoMyInteractFinish();
}

}  // namespace TB::QL::Core
