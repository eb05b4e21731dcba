/*
 * Plays, stops and looks up activity sounds by name through one registered hub, which is kept in
 * file-level statics together with the can-play switch and the two events. Initialize must run
 * first: it sets the hub whose player list and name index the static calls use, and without it
 * playing, stopping and lookups do nothing. Adding or removing a player rebuilds the index.
 * PlaySound checks the index, lets the listeners claim the sound, then offers it to the players.
 */
#include "app/activities/ActivitySoundManager.h"

#include <algorithm>

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundCollecter.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Core {
namespace {

// Pool size of the list that takes the collectors' sounds.
constexpr int CollectorListPoolSize = 5;

ActivitySoundManager* instance = nullptr;
bool canPlay = true;
engine::Event<const std::string&> onSoundPlay;
// Where TakeSound marks the sound whose OnSoundPlay is being raised; null outside it.
bool* soundTaken = nullptr;
engine::Event<> onStopAllSounds;

// Restores all the statics together, so neither a hub pointer nor a listener outlives the reset.
const engine::StaticStateReset reset("TB::QL::Core::ActivitySoundManager", [] {
    instance = nullptr;
    canPlay = true;
    onSoundPlay.Clear();
    onStopAllSounds.Clear();
    soundTaken = nullptr;
});

// Sound lists a player owns: on its object and below it, inactive ones included.
std::vector<TBCommon::SoundList*> ListsOf(TBCommon::SoundPlayer* player) {
    return player->GetComponentsInChildren<TBCommon::SoundList>(true);
}

}  // namespace

ActivitySoundManager* ActivitySoundManager::Instance() { return instance; }
bool ActivitySoundManager::CanPlay() { return canPlay; }
engine::Event<const std::string&>& ActivitySoundManager::OnSoundPlay() { return onSoundPlay; }
engine::Event<>& ActivitySoundManager::OnStopAllSounds() { return onStopAllSounds; }

void ActivitySoundManager::Initialize() {
    if (!instance) instance = this;
    // Comes after the registration because AddSoundPlayer works on the registered hub: a later
    // hub's player lands in that hub's list, and the later hub then returns with its own index
    // empty.
    if (soundPlayer) AddSoundPlayer(soundPlayer.get());
    if (instance != this) return;
    GatherCollectorSounds();
    RebuildDictionary();
    canPlay = true;
}

void ActivitySoundManager::GatherCollectorSounds() {
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> sounds;
    for (auto* collector : GetComponentsInChildren<ActivitySoundCollecter>(true)) {
        collector->Initialize();
        if (collector->soundList) {
            const auto& own = collector->soundList->sounds;
            sounds.insert(sounds.end(), own.begin(), own.end());
        }
    }
    // Setting the optional marks the sounds as waiting to be merged. RebuildDictionary clears it
    // once they have been placed in a list.
    _collectorsSounds = std::move(sounds);
}

void ActivitySoundManager::RebuildDictionary() {
    _soundsDictionary.clear();
    // Drops players that no longer exist, so the loop below and front() further down work on live
    // ones.
    std::erase_if(_soundPlayerList, [](const auto& player) { return !player; });
    for (const auto& player : _soundPlayerList) {
        for (auto* list : ListsOf(player.get())) {
            for (const auto& sound : list->sounds) {
                if (sound) _soundsDictionary[sound->name] = sound;
            }
        }
    }
    // With no player yet, or a first player without a list, the collectors' sounds stay pending
    // and a later rebuild tries again.
    if (!_collectorsSounds || _soundPlayerList.empty()) return;
    const auto lists = ListsOf(_soundPlayerList.front().get());
    if (lists.empty()) return;
    // The collectors' sounds go first, so they win over the list's own of the same name.
    auto& target = lists.front()->sounds;
    target.insert(target.begin(), _collectorsSounds->begin(), _collectorsSounds->end());
    lists.front()->Initialize(CollectorListPoolSize);
    // Makes the merge happen once. Otherwise each player added or removed would insert the same
    // sounds into the list again.
    _collectorsSounds.reset();
}

void ActivitySoundManager::AddSoundPlayer(TBCommon::SoundPlayer* player) {
    if (!instance || !player) return;
    auto& players = instance->_soundPlayerList;
    // A player is listed once, so adding it again changes nothing and costs no rebuild.
    if (std::find(players.begin(), players.end(), player) != players.end()) return;
    players.emplace_back(player);
    instance->RebuildDictionary();
}

void ActivitySoundManager::RemoveSoundPlayer(TBCommon::SoundPlayer* player) {
    if (!instance || !player) return;
    auto& players = instance->_soundPlayerList;
    auto it = std::find(players.begin(), players.end(), player);
    if (it == players.end()) return;
    players.erase(it);
    instance->RebuildDictionary();
}

void ActivitySoundManager::PlaySound(const std::string& sound, engine::Transform* parent) {
    if (!instance || !canPlay || !instance->_soundsDictionary.contains(sound)) return;
    // The listeners hear of it first: one that plays it itself takes it, and the hub stays silent
    // rather than play a muted copy beside it.
    bool taken = false;
    // Keeps the flag of an enclosing PlaySound. If a listener for "a" plays "b", a TakeSound
    // during "b" marks "b" alone, and once "b" is done TakeSound marks "a" again.
    bool* const outer = soundTaken;
    soundTaken = &taken;
    onSoundPlay.Invoke(sound);
    soundTaken = outer;
    if (taken) return;
    for (const auto& player : instance->_soundPlayerList) {
        if (!player || !player->isActiveAndEnabled()) continue;
        // A negative result means this player did not play the sound, so the next one is asked.
        // The first that accepts ends the search, and list order therefore decides who plays it.
        if (player->Play(sound, parent) >= 0) break;
    }
}

void ActivitySoundManager::TakeSound() {
    if (soundTaken) *soundTaken = true;
}

void ActivitySoundManager::StopSound(const std::string& sound) {
    if (!instance) return;
    for (const auto& player : instance->_soundPlayerList) {
        if (player) player->Stop(sound, -1.0f);
    }
}

void ActivitySoundManager::MuteSound(const std::string& sound) {
    if (!instance) return;
    for (const auto& player : instance->_soundPlayerList) {
        if (player) player->Mute(sound, -1.0f);
    }
}

void ActivitySoundManager::StopAll() {
    if (!instance) return;
    for (const auto& player : instance->_soundPlayerList) {
        if (player) player->StopAll();
    }
    // The mascots' voices are reached through the link, apart from the hub's player list, so
    // stopping the players alone would leave them out.
    ActivitySoundLinks::StopLessonAnimalSounds();
}

bool ActivitySoundManager::GetAudioClip(const std::string& sound, std::shared_ptr<engine::AudioClip>& clip) {
    // Cleared before any check, so a false result never leaves the caller with an earlier clip.
    clip = nullptr;
    if (!instance) return false;
    auto it = instance->_soundsDictionary.find(sound);
    if (it == instance->_soundsDictionary.end()) return false;
    clip = it->second->GetAudioClip();
    // A known name whose sound yields no clip also counts as not found.
    return clip != nullptr;
}

// Works without a hub, since the switch is static. It blocks later PlaySound calls but stops
// nothing already playing on the hub's players; initialising the registered hub turns it on again.
void ActivitySoundManager::ToggleCanPlay(bool enable) {
    canPlay = enable;
    ActivitySoundLinks::ToggleLessonAnimalsCanPlay(enable);
}

// The registered hub gives up its place, after which the static calls find no hub until another is
// initialised. A later hub takes back only the player it had lent.
void ActivitySoundManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    } else if (soundPlayer) {
        RemoveSoundPlayer(soundPlayer.get());
    }
}

}  // namespace TB::QL::Core
