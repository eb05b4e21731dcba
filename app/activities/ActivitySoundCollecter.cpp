/*
 * Looks the sound list up anew on each Initialize, so a soundList assigned beforehand is replaced
 * by the result, which is null when no list is found.
 */
#include "app/activities/ActivitySoundCollecter.h"

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void ActivitySoundCollecter::Initialize() {
    soundList = GetComponent<TBCommon::SoundList>();
    if (soundList) return;
    auto players = GetComponentsInChildren<TBCommon::SoundPlayer>(true);
    soundList = players.empty() ? nullptr : players.front()->GetComponentInChildren<TBCommon::SoundList>(true);
}

}  // namespace TB::QL::Core
