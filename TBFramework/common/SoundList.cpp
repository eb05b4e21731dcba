/*
 * Finds sounds by name and pairs each with a source from the right pool.
 * InitializeAudioSourcePools fills a map from sound to pool, and GetSound reads it, running the
 * initialisation again for a sound that has no entry yet. The map holds plain pointers; the pools
 * belong to `_standardPool` and `_ownPools`.
 */
#include "TBFramework/common/SoundList.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {

void SoundList::Initialize(int standardPoolSize) {
    if (poolSize == -1) poolSize = standardPoolSize;
    InitializeAudioSourcePools();
}

AudioSourcePool* SoundList::StandardPool() {
    // The template and poolSize count at the first call only; later changes do not reach the pool.
    if (!_standardPool) _standardPool = std::make_unique<AudioSourcePool>(standardAudioSource, poolSize, transform());
    return _standardPool.get();
}

void SoundList::InitializeAudioSourcePools() {
    StandardPool();
    std::set<const SoundInfo*> seen;
    for (const auto& sound : sounds) {
        if (!sound) {
            engine::Debug::LogError("sound list " + gameObject()->name() + " contains null fields!");
            continue;
        }
        if (!seen.insert(sound.get()).second) {
            // Listed twice: one pool serves both (also for a sound with its own template).
            engine::Debug::Log(sound->ToString() + " is already in the soundPoolDic of " + gameObject()->name());
            continue;
        }
        if (_soundPoolDic.count(sound.get())) continue;  // pooled by an earlier initialisation
        if (sound->AudioSourceNotNull()) {
            // Each pool sits behind a unique_ptr, so the pointers in the map and in sounds handed
            // out stay valid when the vector grows.
            _ownPools.push_back(std::make_unique<AudioSourcePool>(sound->audioSource, sound->poolSize, transform()));
            _soundPoolDic[sound.get()] = _ownPools.back().get();
        } else {
            _soundPoolDic[sound.get()] = _standardPool.get();
        }
    }
    // Sounds taken off the list lose their entry, so a later sound at the same address gets its own.
    std::erase_if(_soundPoolDic, [&](const auto& entry) { return !seen.count(entry.first); });
}

std::shared_ptr<SoundInfo> SoundList::GetSoundInfo(const std::string& soundName) const {
    for (const auto& sound : sounds) {
        // A null entry ends the search, so sounds listed after it are not reached.
        if (!sound) {
            engine::Debug::LogError("SoundList: there is null reference on sound list " + gameObject()->name() + ".");
            return nullptr;
        }
        if (sound->name == soundName) return sound;
    }
    return nullptr;
}

std::optional<Sound> SoundList::GetSound(const std::string& soundName) {
    auto info = GetSoundInfo(soundName);
    if (!info) return std::nullopt;
    auto it = _soundPoolDic.find(info.get());
    if (it == _soundPoolDic.end()) {
        // Reached without Initialize, the list settles on size 0, and a later Initialize no longer
        // replaces it because the value is not -1.
        if (poolSize == -1) poolSize = 0;
        InitializeAudioSourcePools();
        it = _soundPoolDic.find(info.get());
    }
    // The entry exists now: the sound came from `sounds`, and the initialisation maps every
    // non-null sound there.
    AudioSourcePool* pool = it->second;
    return Sound{info, pool->GetInstance(), pool};
}

bool SoundList::LoadFrom(const std::string& resourcePath) {
    SoundListData data;
    if (!ReadSoundRecord("SoundList", resourcePath, data)) return false;
    showHelp = data.showHelp;
    advanced = data.advanced;
    standardAudioSource = data.standardAudioSource;
    poolSize = data.poolSize;
    sounds.clear();
    for (const auto& path : data.sounds) {
        // Skipping failed loads keeps nulls out of the list; the result is still true.
        if (auto info = SoundInfo::Load(path)) sounds.push_back(std::move(info));
    }
    return true;
}

SoundList* SoundList::CreateFrom(engine::Transform* parent, const std::string& resourcePath) {
    const auto slash = resourcePath.find_last_of('/');
    // "Sounds/Lists/UISounds" gives "UISounds"; a path without a slash is used whole.
    const std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    auto* list = engine::GameObject::Create(name, parent)->AddComponent<SoundList>();
    list->LoadFrom(resourcePath);
    return list;
}

// Copy before the other list is initialised, since its pools are built from these settings.
void SoundList::CopyTo(SoundList& other) const {
    other.showHelp = showHelp;
    other.advanced = advanced;
    other.standardAudioSource = standardAudioSource;
    other.poolSize = poolSize;
    other.sounds = sounds;
}

}  // namespace TBCommon
