/*
 * Works through a list of voice-overs, one for each start, and times the finish report by the
 * length of the audio. Sounds() loads a list when it is first asked for, unless SetVO() has
 * supplied one. The index is kept between starts.
 */
#include "app/activities/PlayVOBehaviour.h"

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/audio/AudioClip.h"

namespace TB::QL::Core {

namespace {

std::vector<PlayVOBehaviour::Sound> Load(const std::vector<engine::AssetRef>& records) {
    std::vector<PlayVOBehaviour::Sound> sounds;
    // An empty record becomes a null entry instead of being dropped, so indexes still match the
    // list; users of the list check for null.
    for (const auto& record : records)
        sounds.push_back(record.empty() ? nullptr : TBCommon::SoundInfo::Load(record.path));
    return sounds;
}

}  // namespace

const std::vector<PlayVOBehaviour::Sound>& PlayVOBehaviour::Sounds(bool stopList) {
    if (stopList) {
        // A flag tells whether the list is loaded, since an empty list is a valid result too.
        if (!_stopVosLoaded) _stopVos = Load(stopVos);
        _stopVosLoaded = true;
        return _stopVos;
    }
    if (!_vosLoaded) _vos = Load(vos);
    _vosLoaded = true;
    return _vos;
}

void PlayVOBehaviour::SetVO(Sound sound, bool toStop) { SetVO(std::vector<Sound>{std::move(sound)}, toStop); }

// Marking the list as loaded keeps Sounds() from replacing it with the asset records.
void PlayVOBehaviour::SetVO(std::vector<Sound> sounds, bool toStop) {
    (toStop ? _stopVos : _vos) = std::move(sounds);
    (toStop ? _stopVosLoaded : _vosLoaded) = true;
}

void PlayVOBehaviour::DoMyInteractLogic() {
    float wait = 0.0f;
    const auto& sounds = Sounds(false);
    const int count = static_cast<int>(sounds.size());
    if (currentIndex >= 0 && currentIndex < count) {
        if (const Sound& sound = sounds[currentIndex]) {
            if (!sound->looping && !sound->audioClips.empty() && sound->audioClips.front())
                wait = sound->audioClips.front()->length();
            // The stops come before the play, so a sound that is on both lists is still started.
            if (voPlayType == VOPlayType::Override)
                for (const auto& stop : Sounds(true))
                    if (stop) ActivitySoundManager::StopSound(stop->name);
            ActivitySoundManager::PlaySound(sound->name);
        }
    }
    // With three entries, successive starts use 0, 1, 2, 2. A null entry is passed over in silence
    // but still uses up its start.
    if (currentIndex < count - 1) ++currentIndex;
    // Without this the older timer would report the finish while the new voice-over is still
    // playing.
    DelayInvoker::CancelInvoke(_finish);
    _finish = DelayInvoker::Invoke(this, wait, [this] { DoMyInteractFinish(); });
}

}  // namespace TB::QL::Core
