/*
 * Plays voices through one lazily created player object that the static methods share. A voice's
 * description is loaded by path, put into the player's sound list and then played by its name. The
 * list owns the descriptions it holds, while the path cache only refers to them weakly, so
 * clearing the list lets unused ones go. Playing creates the player when needed; queries, stopping
 * and unloading work only on one that already exists.
 */
#include "app/data/CharacterSoundPlayer.h"

#include <filesystem>
#include <map>

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/data/Character.h"
#include "app/data/VowelToneEncodeTable.h"
#include "app/utils/ContentRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {
namespace {

CharacterSoundPlayer* instance = nullptr;

// Weak pointers let the cache share a description without keeping it alive. An entry can therefore
// outlive its description and must be locked before use.
std::map<std::string, std::weak_ptr<TBCommon::SoundInfo>>& LoadedDescriptions() {
    static std::map<std::string, std::weak_ptr<TBCommon::SoundInfo>> loaded;
    return loaded;
}

const engine::StaticStateReset reset("TB::QL::CharacterSoundPlayer", [] {
    instance = nullptr;
    LoadedDescriptions().clear();
});

}  // namespace

void CharacterSoundPlayer::OnDestroy() {
    // Only the current player clears the pointer, so destroying another copy of the component
    // leaves the shared one in place.
    if (instance == this) instance = nullptr;
}

engine::GameObject* CharacterSoundPlayer::BuildTemplate(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TemplatePath, parent);
    auto* component = root->AddComponent<CharacterSoundPlayer>();
    auto* playerObject = engine::GameObject::Create("SoundPlayer", root->transform());
    // The list first: the player takes its lists when it is created.
    engine::GameObject::Create("SoundList", playerObject->transform())->AddComponent<TBCommon::SoundList>();
    component->soundPlayer = playerObject->AddComponent<TBCommon::SoundPlayer>();
    return root;
}

// The pointer stays null after a failure, so the next call tries again and logs again.
CharacterSoundPlayer* CharacterSoundPlayer::Instance() {
    if (instance) return instance;
    const auto* prefab = engine::Resources::LoadPrefab(TemplatePath);
    if (!prefab) {
        engine::Debug::LogError("CharacterSoundPlayer: the object template \"CharacterSoundPlayer\" is missing");
        return nullptr;
    }
    auto* root = prefab->Instantiate();
    if (!root) return nullptr;
    engine::DontDestroyOnLoad(root);
    instance = root->GetComponent<CharacterSoundPlayer>();
    if (!instance) {
        engine::Debug::LogError("CharacterSoundPlayer: the template has no CharacterSoundPlayer component");
        return nullptr;
    }
    instance->Initialize();
    return instance;
}

void CharacterSoundPlayer::Initialize() {
    // Without a sound player the list pointer stays null too, and PlaySound then returns -1.
    if (!soundPlayer) return;
    soundPlayer->Initialize();
    _playerSoundList = soundPlayer->GetComponentInChildren<TBCommon::SoundList>(true);
}

int CharacterSoundPlayer::PlaySound(const std::shared_ptr<TBCommon::SoundInfo>& info) {
    auto* player = Instance();
    if (!player || !info || !player->soundPlayer || !player->_playerSoundList) return -1;
    auto& sounds = player->_playerSoundList->sounds;
    bool listed = false;
    // Playback goes by name alone, so a description whose name is already listed is not added a
    // second time, even if it is a different object; the listed one stays.
    for (const auto& sound : sounds) listed = listed || sound == info || (sound && sound->name == info->name);
    if (!listed) sounds.push_back(info);
    player->_playerSoundList->Initialize(2);
    return player->soundPlayer->Play(info->name);
}

int CharacterSoundPlayer::PlayPinYinSound(const std::string& standardPinYin) {
    // The cache does not own the result. This local pointer keeps it alive until PlaySound has put
    // it into the list.
    auto info = LoadSoundDescription(PinYinFolder + "QL_Tex_Char_" + VowelToneEncodeTable::EncodeVowel(standardPinYin));
    if (!info) {
        engine::Debug::LogError(standardPinYin + " not exist !");
        return -1;
    }
    return PlaySound(info);
}

bool CharacterSoundPlayer::IsSoundPlaying(const Character& character) {
    // Reads the pointer directly rather than through Instance(), so asking about a sound does not
    // create the player.
    auto* player = instance;
    return player && player->soundPlayer && player->soundPlayer->IsSoundPlaying(character.GetAudioClipName());
}

float CharacterSoundPlayer::GetClipLength(int handle) {
    return instance && instance->soundPlayer ? instance->soundPlayer->GetClipLength(handle) : 0.0f;
}

void CharacterSoundPlayer::StopAllSounds() {
    if (instance && instance->soundPlayer) instance->soundPlayer->StopAll();
}

void CharacterSoundPlayer::UnloadAllSounds() {
    if (instance && instance->_playerSoundList) {
        // The list must be emptied before the cache is swept: its shared pointers would otherwise
        // keep the descriptions from expiring. Those still held elsewhere stay cached and are
        // shared again on the next load.
        instance->_playerSoundList->sounds.clear();
        instance->_playerSoundList->Initialize(2);
    }
    // Descriptions nobody holds any more are freed.
    std::erase_if(LoadedDescriptions(), [](const auto& entry) { return entry.second.expired(); });
}

std::shared_ptr<TBCommon::SoundInfo> CharacterSoundPlayer::LoadSoundDescription(const std::string& path) {
    auto& loaded = LoadedDescriptions();
    if (auto it = loaded.find(path); it != loaded.end()) {
        // When the lock fails the description has been freed, and the code below reads it again
        // and replaces the stale entry.
        if (auto info = it->second.lock()) return info;
    }
    TBCommon::SoundInfoData data;
    // A failed read is not cached, so a later call for the same path tries again.
    if (LoadContentRecord("CharacterSoundPlayer", path, data, false) != ContentRecordResult::Read) return nullptr;
    // A description is named after its asset.
    auto info = TBCommon::SoundInfo::Create(std::filesystem::path(path).filename().string(), data);
    loaded[path] = info;
    return info;
}

}  // namespace TB::QL
