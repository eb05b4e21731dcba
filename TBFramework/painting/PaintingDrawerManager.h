#pragma once

#include <map>

namespace TB::Painting {

class Painting;
class PaintingDrawer;

// Which drawer paints each drawing id: one pointer paints through one drawer at a time, the
// target painting's drawer order deciding who wins. One process-wide table, main thread only.
class PaintingDrawerManager {
public:
    static bool TryLockId(int id, PaintingDrawer* locker, const Painting* target);
    static bool HasLockedId(int id, const PaintingDrawer* locker);
    static bool IsLockedId(int id);
    static bool TryUnlockId(int id, const PaintingDrawer* locker);
    static std::map<int, PaintingDrawer*>& LockedIds();
    // Forgets a destroyed drawer's locks.
    static void ReleaseAll(const PaintingDrawer* locker);
};

}  // namespace TB::Painting
