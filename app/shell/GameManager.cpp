#include "app/shell/GameManager.h"

#include <memory>

#include "app/shell/QLDeviceHelper.h"
#include "app/shell/QLPlatformHelper.h"
#include "engine/core/StaticState.h"

namespace TB::QL {
namespace {

bool& Initialized() {
    static bool initialized = false;
    static const engine::StaticStateReset reset("TB::QL::GameManager.Initialized", [] { Initialized() = false; });
    return initialized;
}

}  // namespace

QLPlatformHelper& GameManager::Platform() {
    static std::unique_ptr<QLPlatformHelper> platform;
    static const engine::StaticStateReset reset("TB::QL::GameManager.Platform", [] { platform.reset(); });
    if (!platform) platform = std::make_unique<QLPlatformHelper>();
    return *platform;
}

QLDeviceHelper& GameManager::Device() {
    static QLDeviceHelper device;
    return device;
}

engine::Task<void> GameManager::Initialize(bool /*editorMode*/) {
    Initialized() = true;
    co_return;
}

bool GameManager::IsInitialized() { return Initialized(); }

}  // namespace TB::QL
