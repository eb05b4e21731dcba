/*
 * Plays, stops and queries sounds by name across several sound players through static calls. Awake
 * puts each front-end into a shared list of weak references, and OnDestroy takes it out. The
 * static calls reach the players through Registered, which skips dead entries and keeps the order
 * of registration, so the earliest front-end is asked first. The shared state also holds the last
 * name played without overlap.
 */
#include "TBFramework/common/GeneralSoundPlayer.h"

#include <algorithm>

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Common {
namespace {

struct State {
    std::vector<engine::Ref<GeneralSoundPlayer>> instanceList;
    std::string _noOverlapSoundName;
};

// Built on first use and put back to an empty State by the reset hook, which clears both the list
// and the remembered name.
State& Shared() {
    static State state;
    static const engine::StaticStateReset reset("TB::QL::Common::GeneralSoundPlayer", [] { Shared() = State{}; });
    return state;
}

}  // namespace

std::vector<GeneralSoundPlayer*> GeneralSoundPlayer::Registered() {
    std::vector<GeneralSoundPlayer*> players;
    for (const auto& entry : Shared().instanceList) {
        // Tests the weak _player, because the raw soundPlayer pointer cannot show that its object
        // is gone.
        if (auto* player = entry.get(); player && player->_player) players.push_back(player);
    }
    return players;
}

GeneralSoundPlayer* GeneralSoundPlayer::Create(const std::string& objectName, const std::vector<std::string>& listPaths,
                                               engine::Transform* parent) {
    auto* root = engine::GameObject::Create(objectName, parent);
    auto* player = TBCommon::SoundPlayer::Create(root, listPaths, false);
    // Added after the player has woken: the front-end registers at once.
    auto* front = root->AddComponent<GeneralSoundPlayer>();
    front->soundPlayer = player;
    return front;
}

void GeneralSoundPlayer::Awake() {
    if (!soundPlayer) soundPlayer = GetComponentInChildren<TBCommon::SoundPlayer>(true);
    // Without a sound player the front-end never enters the list, so the static calls pass it by.
    if (!soundPlayer) return;
    _player = soundPlayer;
    soundPlayer->Initialize();
    Shared().instanceList.emplace_back(this);
}

void GeneralSoundPlayer::OnDestroy() {
    // Sweeps out references that have already died along with this one.
    std::erase_if(Shared().instanceList, [this](const auto& entry) { return !entry || entry.get() == this; });
}

int GeneralSoundPlayer::PlaySound(const std::string& name, engine::Transform* parent) {
    int result = -1;
    for (auto* front : Registered()) {
        // Filled in on the first pass and then kept, so each further player tried gets the same
        // parent. The list cannot be empty here, as the loop is running over it.
        if (!parent) parent = Registered().front()->transform();
        result = front->soundPlayer->Play(name, parent);
        // An id of 0 or more means the sound was started; a negative one sends the search on to
        // the next player.
        if (result >= 0) return result;
    }
    return result;
}

int GeneralSoundPlayer::PlaySoundNoOverlap(const std::string& name, engine::Transform* parent) {
    // A name that is already playing, however it was started, returns here and leaves the
    // remembered name as it was.
    if (IsPlaying(name)) return 0;
    auto& last = Shared()._noOverlapSoundName;
    // After "a", a call for "b" stops "a" on every registered player, plays "b" and remembers "b".
    // The name is remembered even if no player could play it.
    if (!last.empty()) StopSound(last);
    PlaySound(name, parent);
    last = name;
    return 0;
}

bool GeneralSoundPlayer::IsPlaying(const std::string& name) {
    const auto players = Registered();
    return std::any_of(players.begin(), players.end(), [&](auto* front) { return front->soundPlayer->IsSoundPlaying(name); });
}

void GeneralSoundPlayer::StopSound(const std::string& name) {
    for (auto* front : Registered()) front->soundPlayer->Stop(name, -1.0f);
}

void GeneralSoundPlayer::StopSound(int id) {
    for (auto* front : Registered()) front->soundPlayer->Stop(id, -1.0f);
}

// Searches players, then their lists, then the sounds in order, and stops at the first match; a
// later sound of the same name is not considered.
float GeneralSoundPlayer::GetSoundDuration(const std::string& name) {
    for (auto* front : Registered()) {
        for (auto* list : front->soundPlayer->SoundLists()) {
            if (!list) continue;
            for (const auto& info : list->sounds) {
                if (info && info->name == name) return info->Duration();
            }
        }
    }
    return 0.0f;
}

std::vector<std::string> GeneralSoundPlayer::GetCurrentPlayingSoundArray() {
    std::vector<std::string> names;
    for (auto* front : Registered()) {
        for (auto* list : front->soundPlayer->SoundLists()) {
            if (!list) continue;
            for (const auto& info : list->sounds) {
                // The player is asked by name, not by list entry, so a name held in two of its
                // lists is added twice.
                if (info && front->soundPlayer->IsSoundPlaying(info->name)) names.push_back(info->name);
            }
        }
    }
    return names;
}

}  // namespace TB::QL::Common
