#pragma once

#include <cstdint>

namespace TB::QL::Core {

// Where a change of scene stands, as the loader's listeners hear it, in this order.
enum class LoaderEventType : int32_t {
    FadeInStart = 0,
    FadeInFinish = 1,
    SceneLoaded = 2,
    ReadyToFadeOut = 3,
    FadeOutFinish = 4,
};

const char* ToString(LoaderEventType type);

}  // namespace TB::QL::Core
