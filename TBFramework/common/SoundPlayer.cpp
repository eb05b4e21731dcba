#include "TBFramework/common/SoundPlayer.h"

#include <algorithm>

#include "TBFramework/common/SoundList.h"
#include "engine/core/GameObject.h"

namespace TBCommon {

void SoundPlayer::Initialize() { _lists = GetComponentsInChildren<SoundList>(true); }

std::shared_ptr<SoundInfo> SoundPlayer::GetSound(const std::string& soundName) const {
    for (auto* list : _lists) {
        if (auto sound = list->Find(soundName)) return sound;
    }
    return nullptr;
}

int SoundPlayer::Play(const std::string& soundName, SoundCallback onComplete, SoundCallback onStop) {
    auto sound = GetSound(soundName);
    if (!sound || !gameObject()->activeInHierarchy()) return -1;
    const auto clip = sound->GetAudioClip();
    const int eventId = _nextEventId++;
    _playing.push_back({eventId, soundName, {}, std::move(onStop)});
    auto routine = StartCoroutine(PlayFor(eventId, clip ? clip->length : 0.0f, std::move(onComplete)));
    for (auto& playing : _playing) {
        if (playing.eventId == eventId) playing.routine = routine;
    }
    return eventId;
}

engine::Routine SoundPlayer::PlayFor(int eventId, float seconds, SoundCallback onComplete) {
    co_await engine::WaitForSeconds(seconds);
    Forget(eventId);
    if (onComplete) onComplete(eventId);
}

void SoundPlayer::Forget(int eventId) {
    std::erase_if(_playing, [eventId](const Playing& p) { return p.eventId == eventId; });
}

bool SoundPlayer::IsSoundPlaying(const std::string& soundName) const {
    return std::any_of(_playing.begin(), _playing.end(), [&](const Playing& p) { return p.name == soundName; });
}

void SoundPlayer::StopAll() {
    auto stopped = std::move(_playing);
    _playing.clear();
    for (auto& playing : stopped) {
        StopCoroutine(playing.routine);
        if (playing.onStop) playing.onStop(playing.eventId);
    }
}

}  // namespace TBCommon
