/*
 * Keeps idle audio sources in a first-in, first-out list that the constructor fills, GetInstance
 * drains and Recycle refills. Sources handed out are not tracked, so a caller has to give them
 * back through Recycle for them to be reused.
 */
#include "TBFramework/common/AudioSourcePool.h"

#include "engine/core/GameObject.h"

namespace TBCommon {

engine::AudioSourceSettings AudioSourceTemplate::Settings() const {
    engine::AudioSourceSettings settings;
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    settings.mute = mute;
    return settings;
}

AudioSourcePool::AudioSourcePool(AudioSourceTemplate audioSource, int size, engine::Transform* parent)
    : _template(std::move(audioSource)), _size(size < 0 ? 0 : size), _parent(parent) {
    if (_template.name.empty()) _template.name = "AudioSource";
    _held.reserve(static_cast<size_t>(_size));
    for (int i = 0; i < _size; ++i) _held.emplace_back(MakeCopy());
}

engine::AudioSource* AudioSourcePool::MakeCopy() {
    auto* go = engine::GameObject::Create(_template.name, _parent.get());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->ApplySettings(_template.Settings());
    return source;
}

engine::AudioSource* AudioSourcePool::GetInstance() {
    // An entry leaves the list before it is checked, so destroyed ones are dropped for good; when
    // no live one is left a new copy is made, even beyond _size.
    while (!_held.empty()) {
        engine::AudioSource* source = _held.front().get();
        _held.erase(_held.begin());
        if (source && !source->IsDestroyRequested()) return source;
    }
    return MakeCopy();
}

void AudioSourcePool::Recycle(engine::AudioSource* source) {
    if (!source) return;
    if (static_cast<int>(_held.size()) < _size) {
        _held.emplace_back(source);
    } else {
        // The whole object goes, since MakeCopy gave each source one of its own.
        engine::Destroy(source->gameObject());
    }
}

}  // namespace TBCommon
