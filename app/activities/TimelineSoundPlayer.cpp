/*
 * Maps clip start events to sound calls; soundPlayer must be set for both, although playing goes
 * through ActivitySoundManager and only stopping uses the player itself.
 */
#include "app/activities/TimelineSoundPlayer.h"

#include "app/activities/ActivitySoundManager.h"
#include "engine/core/Application.h"

namespace TB::QL::Core {

void TimelineSoundPlayer::Awake() {
    if (soundPlayer) soundPlayer->Initialize();
}

void TimelineSoundPlayer::OnStart(const std::string& eventName, const std::string& eventParam) {
    if (!engine::Application::isPlaying() || !soundPlayer) return;
    // Any other event name does nothing.
    if (eventName == PLAY_SOUND_EVENT) {
        ActivitySoundManager::PlaySound(eventParam, nullptr);
    } else if (eventName == STOP_SOUND_EVENT) {
        soundPlayer->Stop(eventParam);
    }
}

}  // namespace TB::QL::Core
