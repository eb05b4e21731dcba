/*
 * Keeps a table from drawing id to the drawer holding it. Drawers ask for the id before they paint
 * and give it back when the stroke ends or they are destroyed.
 */
#include "TBFramework/painting/PaintingDrawerManager.h"

#include "TBFramework/painting/Painting.h"
#include "engine/core/StaticState.h"

namespace TB::Painting {

namespace {
std::map<int, PaintingDrawer*> lockedIds;
const engine::StaticStateReset lockedIdsReset("TB::Painting::PaintingDrawerManager", [] { lockedIds.clear(); });
}  // namespace

std::map<int, PaintingDrawer*>& PaintingDrawerManager::LockedIds() { return lockedIds; }

// Returns true only when the lock changes hands, so the present holder gets false and must ask
// HasLockedId first. A held id passes to a drawer earlier in the target's list: index 0 takes it
// from index 2, not the reverse. A drawer missing from the list can neither take over nor be
// displaced.
bool PaintingDrawerManager::TryLockId(int id, PaintingDrawer* locker, const Painting* target) {
    auto held = lockedIds.find(id);
    if (held == lockedIds.end()) {
        lockedIds[id] = locker;
        return true;
    }
    if (held->second == locker || !target) return false;
    const int holder = target->DrawerIndex(held->second);
    const int mine = target->DrawerIndex(locker);
    if (holder < 0 || mine < 0 || mine >= holder) return false;
    held->second = locker;
    return true;
}

bool PaintingDrawerManager::HasLockedId(int id, const PaintingDrawer* locker) {
    auto held = lockedIds.find(id);
    return held != lockedIds.end() && held->second == locker;
}

bool PaintingDrawerManager::IsLockedId(int id) { return lockedIds.contains(id); }

bool PaintingDrawerManager::TryUnlockId(int id, const PaintingDrawer* locker) {
    if (!HasLockedId(id, locker)) return false;
    lockedIds.erase(id);
    return true;
}

void PaintingDrawerManager::ReleaseAll(const PaintingDrawer* locker) {
    std::erase_if(lockedIds, [locker](const auto& entry) { return entry.second == locker; });
}

}  // namespace TB::Painting
