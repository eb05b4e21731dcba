#pragma once

#include <memory>
#include <vector>

#include "TBFramework/common/SoundEvent.h"

namespace TBCommon::SoundInternal {

// Sound events kept for reuse: at most `size` at rest; an empty pool makes a new one.
class SoundEventPool {
public:
    explicit SoundEventPool(int size);

    std::unique_ptr<SoundEvent> Get();
    void Recycle(std::unique_ptr<SoundEvent> soundEvent);

    int size() const { return _size; }
    int heldCount() const { return static_cast<int>(_pool.size()); }

private:
    std::vector<std::unique_ptr<SoundEvent>> _pool;
    int _size;
};

// Event ids of one player: 1, 2, 3, ...; after 2147483646 it restarts at 0 (with an error).
class SoundEventIDGenerator {
public:
    static constexpr int MaxInUseNumber = 0x7ffffffe;
    int GetNextID();
    int curInUseNumber = 0;
};

}  // namespace TBCommon::SoundInternal
