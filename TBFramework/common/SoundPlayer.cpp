/*
 * Plays sounds by name from the lists of one player and tracks the running ones in two parallel
 * vectors, ids and events, where an index means the same sound in both. Play finds the sound,
 * registers a pooled event and starts it; Update steps the events. An event that ends is only
 * queued by HandleSoundComplete, and LateUpdate later removes it from both vectors and returns its
 * source and event to their pools. Loops over the events can therefore rely on indices that do not
 * shift. The mute flags and the relative volume are shared by all players.
 */
#include "TBFramework/common/SoundPlayer.h"

#include <algorithm>

#include "TBFramework/common/AudioSourcePool.h"
#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TBCommon {
namespace {

struct GroupState {
    bool sSoundMute = false;
    bool sMusicdMute = false;
    float relativeVolume = 1.0f;
    engine::Event<bool> onSoundsMute;
    engine::Event<bool> onMusicMute;
};

// The reset puts a fresh GroupState in place: both mutes off, relative volume 1 and no
// subscribers.
GroupState& Groups() {
    static GroupState state;
    static const engine::StaticStateReset reset("TBCommon::SoundPlayer", [] { Groups() = GroupState{}; });
    return state;
}

}  // namespace

using SoundInternal::SoundEvent;

void SoundPlayer::ToggleMusicMute(bool mute) {
    // Stored before the event is raised, so a handler that reads the flag, or initialises a
    // player, gets the new value.
    Groups().sMusicdMute = mute;
    Groups().onMusicMute.Invoke(mute);
}

void SoundPlayer::ToggleSoundsMute(bool mute) {
    Groups().sSoundMute = mute;
    Groups().onSoundsMute.Invoke(mute);
}

bool SoundPlayer::SoundsMuted() { return Groups().sSoundMute; }
bool SoundPlayer::MusicMuted() { return Groups().sMusicdMute; }
engine::Event<bool>& SoundPlayer::onSoundsMute() { return Groups().onSoundsMute; }
engine::Event<bool>& SoundPlayer::onMusicMute() { return Groups().onMusicMute; }
float SoundPlayer::RelativeVolume() { return Groups().relativeVolume; }
// Clamped to 0..1, so 1.5 becomes 1. No playing source is touched here; a running fade picks the
// value up at its next step.
void SoundPlayer::SetRelativeVolume(float volume) { Groups().relativeVolume = std::clamp(volume, 0.0f, 1.0f); }

SoundPlayer::~SoundPlayer() { Unsubscribe(); }

SoundPlayer* SoundPlayer::Create(engine::GameObject* owner, const std::vector<std::string>& listPaths, bool playMusic) {
    // Asleep until its lists are in and its group is set: a player takes both when it wakes.
    const bool active = owner->activeSelf();
    owner->SetActive(false);
    for (const auto& path : listPaths) SoundList::CreateFrom(owner->transform(), path);
    auto* player = owner->AddComponent<SoundPlayer>();
    player->playMusic = playMusic;
    owner->SetActive(active);
    return player;
}

void SoundPlayer::Awake() {
    if (autoInitialize) Initialize();
}

void SoundPlayer::OnDestroy() { Unsubscribe(); }

// Called from both OnDestroy and the destructor; the flag makes the second call do nothing.
// playMusic must not change once the player is subscribed, because it selects the event to remove
// the handler from.
void SoundPlayer::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    auto& group = playMusic ? Groups().onMusicMute : Groups().onSoundsMute;
    group.Remove(engine::Bind(this, &SoundPlayer::HandleGroupMute));
}

void SoundPlayer::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The event reports changes only, so a mute already in force has to be read here.
    _mute = playMusic ? Groups().sMusicdMute : Groups().sSoundMute;
    (playMusic ? Groups().onMusicMute : Groups().onSoundsMute).Add(engine::Bind(this, &SoundPlayer::HandleGroupMute));
    _subscribed = true;

    _soundEventPool = std::make_unique<SoundInternal::SoundEventPool>(soundEventPoolSize);
    // Lists assigned beforehand are kept; the search runs only when there are none. A list on the
    // player's own object is not taken.
    if (_soundLists.empty()) {
        for (auto* list : GetComponentsInChildren<SoundList>(true)) {
            if (list->gameObject() != gameObject()) _soundLists.push_back(list);
        }
    }
    for (auto*& list : _soundLists) {
        if (!list) continue;
        // Only direct children are used as they are, so a list found deeper below the player is
        // copied as well.
        if (list->transform()->parent() != transform()) {
            // A list elsewhere in the scene plays through a copy of its own under the player.
            auto* copy = engine::GameObject::Create(list->gameObject()->name(), transform())->AddComponent<SoundList>();
            list->CopyTo(*copy);
            // `list` is a reference into `_soundLists`, so the copy replaces the original there
            // and GetSound searches the copy.
            list = copy;
        }
        list->Initialize(soundEventPoolSize);
    }
    // Without the max, a size of -1 would turn into a huge size_t and reserve would throw.
    const auto capacity = static_cast<size_t>(std::max(soundEventPoolSize, 0));
    _curPlayingTraceableSoundIds.reserve(capacity);
    _curPlayingTraceableSounds.reserve(capacity);
    _soundEventsToStop.reserve(capacity);
}

// Lists are searched in order, so a name present in two of them plays from the first.
std::optional<Sound> SoundPlayer::GetSound(const std::string& name) {
    for (auto* list : _soundLists) {
        if (!list) continue;
        if (auto sound = list->GetSound(name)) return sound;
    }
    return std::nullopt;
}

int SoundPlayer::Play(const std::string& name, SoundCallback onComplete, SoundCallback onSoundStop) {
    return Play(name, nullptr, engine::Vector3{}, std::move(onComplete), std::move(onSoundStop));
}

int SoundPlayer::Play(const std::string& name, engine::Transform* parent, SoundCallback onComplete,
                      SoundCallback onSoundStop) {
    return Play(name, parent, engine::Vector3{}, std::move(onComplete), std::move(onSoundStop));
}

int SoundPlayer::Play(const std::string& name, const engine::Vector3& position) {
    return Play(name, nullptr, position, {}, {});
}

int SoundPlayer::Play(const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                      SoundCallback onSoundComplete, SoundCallback onSoundStop) {
    Initialize();  // a play before initialisation initialises first
    auto sound = GetSound(name);
    // Checked before an id is drawn, so an unknown name uses up neither an id nor a pooled event.
    if (!sound) return -1;
    const int id = _eventIDGenerator.GetNextID();
    auto soundEvent = _soundEventPool->Get();
    soundEvent->onComplete.Add(engine::Bind(this, &SoundPlayer::HandleSoundComplete));
    _stopCallbackDic[id] = std::move(onSoundStop);
    _completeCallbackDic[id] = std::move(onSoundComplete);
    // Empty callbacks are not kept, so an entry found in either map can be called without another
    // test.
    if (!_stopCallbackDic[id]) _stopCallbackDic.erase(id);
    if (!_completeCallbackDic[id]) _completeCallbackDic.erase(id);
    SoundEvent* started = soundEvent.get();
    // Registered before Start, so a completion raised during Start can find the event in the live
    // vectors. `started` stays valid if a callback makes the vector grow, since only the
    // unique_ptr moves.
    _curPlayingTraceableSoundIds.push_back(id);
    _curPlayingTraceableSounds.push_back(std::move(soundEvent));
    started->Start(id, std::move(*sound), parent, position, _mute);
    return id;
}

int SoundPlayer::LiveIndex(int id) const {
    for (size_t i = 0; i < _curPlayingTraceableSoundIds.size(); ++i) {
        if (_curPlayingTraceableSoundIds[i] == id) return static_cast<int>(i);
    }
    return -1;
}

// Also returns an event that is completing but not yet collected by LateUpdate; callers that must
// leave such events alone check IsCompleting as well.
SoundEvent* SoundPlayer::Live(int id) const {
    const int index = LiveIndex(id);
    return index < 0 ? nullptr : _curPlayingTraceableSounds[static_cast<size_t>(index)].get();
}

template <class F>
void SoundPlayer::ForEachLiveNamed(const std::string& name, F&& apply) {
    // By index: the operation may complete the event at once, and a callback may start another.
    for (size_t i = 0; i < _curPlayingTraceableSounds.size(); ++i) {
        // The event outlives whatever `apply` sets off, because events leave the vector in
        // LateUpdate only.
        auto* soundEvent = _curPlayingTraceableSounds[i].get();
        if (soundEvent->Name() == name && !IsCompleting(soundEvent->EventID())) apply(*soundEvent);
    }
}

bool SoundPlayer::IsCompleting(int id) const {
    return std::find(_soundEventsToStop.begin(), _soundEventsToStop.end(), id) != _soundEventsToStop.end();
}

void SoundPlayer::HandleSoundComplete(SoundEvent* soundEvent) {
    const int id = soundEvent->EventID();
    if (Live(id) == soundEvent) {
        // Queued once at most, however often the event reports its end before LateUpdate.
        if (!IsCompleting(id)) _soundEventsToStop.push_back(id);
        // The event goes back to the pool, and Play adds the handler again on reuse; left in
        // place, it would be there twice.
        soundEvent->onComplete.Remove(engine::Bind(this, &SoundPlayer::HandleSoundComplete));
    }
    if (auto it = _completeCallbackDic.find(id); it != _completeCallbackDic.end()) {
        // Moved out and erased before the call: the callback may play or stop sounds, which
        // changes this map, and it must not run a second time.
        auto callback = std::move(it->second);
        _completeCallbackDic.erase(it);
        callback(id);
    }
    // A sound that has ended can no longer be stopped, so its stop callback is dropped uncalled.
    _stopCallbackDic.erase(id);
}

void SoundPlayer::Stop(int id, float fadeout) {
    auto* soundEvent = Live(id);
    if (!soundEvent || IsCompleting(id)) return;
    soundEvent->Stop(fadeout);
    // Looked up after the event's Stop: if that completed the event at once, HandleSoundComplete
    // has already removed the entry and nothing is called. Otherwise, as during a fade-out, the
    // callback runs now and not when the fade ends.
    if (auto it = _stopCallbackDic.find(id); it != _stopCallbackDic.end()) {
        auto callback = std::move(it->second);
        _stopCallbackDic.erase(it);
        callback(id);
    }
}

// Stops each live sound of that name. Unlike the stop by id, it calls no stop callbacks;
// completion discards them.
void SoundPlayer::Stop(const std::string& name, float fadeout) {
    ForEachLiveNamed(name, [&](SoundEvent& soundEvent) { soundEvent.Stop(fadeout); });
}

void SoundPlayer::StopAll() {
    // The size is read again on each turn, so a sound that a completion callback starts meanwhile
    // is stopped too.
    for (size_t i = 0; i < _curPlayingTraceableSounds.size(); ++i) {
        auto* soundEvent = _curPlayingTraceableSounds[i].get();
        if (!IsCompleting(soundEvent->EventID())) soundEvent->Stop(-1.0f);
    }
}

void SoundPlayer::Mute(const std::string& name, float fadeout) {
    ForEachLiveNamed(name, [&](SoundEvent& soundEvent) { soundEvent.Mute(fadeout); });
}

void SoundPlayer::Mute(int id, float fadeout) {
    if (auto* soundEvent = Live(id); soundEvent && !IsCompleting(id)) soundEvent->Mute(fadeout);
}

void SoundPlayer::UnMute(const std::string& name, float fadein) {
    ForEachLiveNamed(name, [&](SoundEvent& soundEvent) { soundEvent.UnMute(fadein); });
}

void SoundPlayer::UnMute(int id, float fadein) {
    if (auto* soundEvent = Live(id); soundEvent && !IsCompleting(id)) soundEvent->UnMute(fadein);
}

// Stays true for a sound that has completed until LateUpdate removes it, so it still holds inside
// the sound's own completion callback.
bool SoundPlayer::IsSoundPlaying(int id) const { return LiveIndex(id) >= 0; }

bool SoundPlayer::IsSoundPlaying(const std::string& name) const {
    return std::any_of(_curPlayingTraceableSounds.begin(), _curPlayingTraceableSounds.end(),
                       [&](const auto& soundEvent) { return soundEvent->Name() == name; });
}

bool SoundPlayer::IsFadingIn(int id) const {
    auto* soundEvent = Live(id);
    return soundEvent && soundEvent->IsFadingIn();
}

bool SoundPlayer::IsFadingOut(int id) const {
    auto* soundEvent = Live(id);
    return soundEvent && soundEvent->IsFadingOut();
}

// Has no IsCompleting check, unlike Stop and Mute, so it also reaches an event waiting for
// LateUpdate.
void SoundPlayer::SetVolume(int id, float volume, bool stopFade) {
    if (auto* soundEvent = Live(id)) soundEvent->SetVolume(volume, stopFade);
}

// -1 marks an id that is not live, which keeps it apart from a silent sound at 0.
float SoundPlayer::GetVolume(int id) const {
    auto* soundEvent = Live(id);
    return soundEvent ? soundEvent->GetVolume() : -1.0f;
}

float SoundPlayer::GetTargetVolume(int id) const {
    auto* soundEvent = Live(id);
    return soundEvent ? soundEvent->TargetVolume() : -1.0f;
}

// Affects the sounds live now; the value is not stored, so sounds played later do not get it.
void SoundPlayer::SetVolumeForSoundPlayer(float volume, bool stopFade) {
    for (size_t i = 0; i < _curPlayingTraceableSounds.size(); ++i) _curPlayingTraceableSounds[i]->SetVolume(volume, stopFade);
}

void SoundPlayer::SetPitch(int id, float pitch) {
    if (auto* soundEvent = Live(id)) soundEvent->SetPitch(pitch);
}

void SoundPlayer::SetNormalizedTime(int id, float t) {
    if (auto* soundEvent = Live(id)) soundEvent->SetNormalizedTime(t);
}

float SoundPlayer::GetNormalizedTime(int id) const {
    auto* soundEvent = Live(id);
    return soundEvent ? soundEvent->GetNormalizedTime() : -1.0f;
}

float SoundPlayer::GetClipLength(int id) const {
    auto* soundEvent = Live(id);
    if (!soundEvent) return 0.0f;
    auto* source = soundEvent->GetSound().audioSource.get();
    // 0 stands for an unknown id, a source that is gone and a source without a clip alike.
    return source && source->clip() ? source->clip()->length() : 0.0f;
}

void SoundPlayer::HandleGroupMute(bool mute) {
    // A repeated value is ignored, so the events are told only of real changes.
    if (mute == _mute) return;
    for (const auto& soundEvent : _curPlayingTraceableSounds) soundEvent->ToggleMute(mute);
    // Play passes this value to Start, so sounds begun later follow the group's state.
    _mute = mute;
}

void SoundPlayer::Update() {
    if (!_initialized) return;
    // By index: a completion callback may start another sound, which joins the list.
    for (size_t i = 0; i < _curPlayingTraceableSounds.size(); ++i) _curPlayingTraceableSounds[i]->Update();
}

void SoundPlayer::LateUpdate() {
    if (!_initialized) return;
    // By index too: an OnSoundComplete handler may stop another sound at once.
    for (size_t k = 0; k < _soundEventsToStop.size(); ++k) {
        // Copied out, because a handler below can add to the queue and move its storage. Ids added
        // that way are dealt with in this same pass, as the size is read again each turn.
        const int id = _soundEventsToStop[k];
        const int index = LiveIndex(id);
        if (index < 0) continue;
        // The event is taken out of the slot first, then both vectors are erased at the same index
        // to keep them parallel.
        auto soundEvent = std::move(_curPlayingTraceableSounds[static_cast<size_t>(index)]);
        _curPlayingTraceableSounds.erase(_curPlayingTraceableSounds.begin() + index);
        _curPlayingTraceableSoundIds.erase(_curPlayingTraceableSoundIds.begin() + index);
        auto& sound = soundEvent->GetSound();
        // A source that went with its list's object took its pool along.
        if (auto* source = sound.audioSource.get(); source && !source->IsDestroyRequested()) {
            // Stopped as it goes back: a faded-out source would otherwise play on silently in the pool.
            source->Stop();
            // The next sound to get this source from the pool would otherwise meet the pitch set
            // for this one.
            source->SetPitch(1.0f);
            if (sound.audioSourcePool) sound.audioSourcePool->Recycle(source);
        }
        // Drops the references to sound, source and pool, so an event resting in the pool keeps
        // none of them. It must come before Recycle, which may destroy the event that `sound`
        // refers to.
        sound = Sound{};
        _soundEventPool->Recycle(std::move(soundEvent));
        // Raised last, when the id is no longer live: a handler gets false from
        // IsSoundPlaying(id), and a sound it plays can already reuse the event just returned.
        OnSoundComplete.Invoke(id);
    }
    // Cleared after the loop only, so IsCompleting still answers true for the queued ids while
    // handlers run.
    _soundEventsToStop.clear();
}

}  // namespace TBCommon
