#include "app/shell/GameManager.h"

#include <memory>

#include "app/shell/QLPlatformHelper.h"
#include "engine/core/StaticState.h"

namespace TB::QL {

QLPlatformHelper& GameManager::Platform() {
    static std::unique_ptr<QLPlatformHelper> platform;
    static const engine::StaticStateReset reset("TB::QL::GameManager.Platform", [] { platform.reset(); });
    if (!platform) platform = std::make_unique<QLPlatformHelper>();
    return *platform;
}

}  // namespace TB::QL
