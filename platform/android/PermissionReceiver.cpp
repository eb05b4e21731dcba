/*
 * Keeps callback receivers in a static table under integer handles, so that a native call can
 * carry one as a plain number. Register stores a receiver and Take hands it out once; both assert
 * the main thread, as the table has no lock.
 */
#include "android/PermissionReceiver.h"

#include <map>

#include "engine/core/StaticState.h"
#include "engine/threading/MainThread.h"

namespace android {
namespace {

struct Receivers {
    int next = 1;
    std::map<int, std::shared_ptr<PermissionReceiver>> byHandle;
};

Receivers& Held() {
    static Receivers receivers;
    static const engine::StaticStateReset reset("android::PermissionReceiver", [] { receivers = {}; });
    return receivers;
}

}  // namespace

int PermissionReceiver::Register(std::shared_ptr<PermissionReceiver> receiver) {
    engine::AssertMainThread("android::PermissionReceiver::Register");
    auto& held = Held();
    // Handles count up from 1 and are not reused after a Take; a static state reset starts them at
    // 1 again.
    const int handle = held.next++;
    held.byHandle.emplace(handle, std::move(receiver));
    return handle;
}

std::shared_ptr<PermissionReceiver> PermissionReceiver::Take(int handle) {
    engine::AssertMainThread("android::PermissionReceiver::Take");
    auto& held = Held();
    const auto found = held.byHandle.find(handle);
    if (found == held.byHandle.end()) return nullptr;
    // Ownership moves out before the erase, which destroys the map's entry and invalidates the
    // iterator.
    auto receiver = std::move(found->second);
    held.byHandle.erase(found);
    return receiver;
}

}  // namespace android
