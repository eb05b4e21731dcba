/*
 * Hands out sound events from the front of a vector and takes them back at its end, and numbers
 * the events of a player.
 */
#include "TBFramework/common/SoundEventPool.h"

#include "engine/diagnostics/Debug.h"

namespace TBCommon::SoundInternal {

SoundEventPool::SoundEventPool(int size) : _size(size < 0 ? 0 : size) {
    _pool.reserve(static_cast<size_t>(_size));
    for (int i = 0; i < _size; ++i) _pool.push_back(std::make_unique<SoundEvent>());
}

std::unique_ptr<SoundEvent> SoundEventPool::Get() {
    // An empty pool sets no limit on playing sounds; `_size` bounds only what Recycle keeps.
    if (_pool.empty()) return std::make_unique<SoundEvent>();
    auto soundEvent = std::move(_pool.front());
    _pool.erase(_pool.begin());
    return soundEvent;
}

void SoundEventPool::Recycle(std::unique_ptr<SoundEvent> soundEvent) {
    // An event that finds the pool full is destroyed here with its unique_ptr.
    if (soundEvent && static_cast<int>(_pool.size()) < _size) _pool.push_back(std::move(soundEvent));
}

int SoundEventIDGenerator::GetNextID() {
    if (curInUseNumber == MaxInUseNumber) {
        curInUseNumber = 0;
        engine::Debug::LogError("Current in use id is out of range, force to start at 0!");
        return 0;
    }
    return ++curInUseNumber;
}

}  // namespace TBCommon::SoundInternal
