/*
 * Keeps one player object for the whole app and sends each music call through it. PlayMusic(),
 * StopMusic() and ToggleMusic() fetch it with Instance(), which builds it from the template on
 * first use, and they do nothing when that fails. The id of the track last started stays in the
 * player, so the next track can stop it.
 */
#include "app/activities/MusicPlayer.h"

#include "TBFramework/common/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {
namespace {

MusicPlayer* instance = nullptr;
// Sets the pointer back to null when static state is reset, so the next Instance() call builds a
// player instead of returning an old pointer.
const engine::StaticStateReset reset("TB::QL::Core::MusicPlayer", [] { instance = nullptr; });

}  // namespace

engine::GameObject* MusicPlayer::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("MusicPlayer", parent);
    auto* component = root->AddComponent<MusicPlayer>();
    component->soundPlayer =
        TBCommon::SoundPlayer::Create(engine::GameObject::Create("SoundPlayer", root->transform()), {MusicListPath}, true);
    return root;
}

MusicPlayer* MusicPlayer::Instance() {
    if (instance) return instance;
    const auto* prefab = engine::Resources::LoadPrefab(TemplatePath);
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    auto* player = root ? root->GetComponent<MusicPlayer>() : nullptr;
    if (!player) {
        engine::Debug::LogError(std::string("MusicPlayer: the template \"") + TemplatePath + "\" is missing");
        // A copy without a MusicPlayer component is of no use and would stay in the scene. The
        // pointer is still null here, so the next call tries again.
        if (root) engine::Destroy(root);
        return nullptr;
    }
    engine::DontDestroyOnLoad(root);
    instance = player;
    instance->Initialize();
    return instance;
}

void MusicPlayer::Initialize() {
    // A sound player already set is kept; the search is only for a copy that has none.
    if (!soundPlayer) soundPlayer = GetComponentInChildren<TBCommon::SoundPlayer>(true);
    if (soundPlayer) soundPlayer->Initialize();
}

void MusicPlayer::OnDestroy() {
    // Only the registered player clears the pointer, so destroying a second copy leaves the first
    // in use.
    if (instance == this) instance = nullptr;
}

void MusicPlayer::PlayMusic(const std::string& musicName) {
    auto* player = Instance();
    if (!player || !player->soundPlayer) return;
    // Must come before the stop below, or asking for the track that is playing would cut it off
    // and start it again.
    if (player->soundPlayer->IsSoundPlaying(musicName)) return;
    if (player->currentSoundID) player->soundPlayer->Stop(*player->currentSoundID);
    player->currentSoundID = player->soundPlayer->Play(musicName);
}

void MusicPlayer::StopMusic() {
    if (auto* player = Instance(); player && player->soundPlayer) player->soundPlayer->StopAll();
}

void MusicPlayer::ToggleMusic(bool on) {
    if (auto* player = Instance(); player && player->soundPlayer) player->soundPlayer->SetVolumeForSoundPlayer(on ? 1.0f : 0.0f, true);
}

}  // namespace TB::QL::Core
