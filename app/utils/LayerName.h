#pragma once

namespace TB::QL::Core {

// The names of the engine layers the app puts objects on.
class LayerName {
public:
    // Touch receivers.
    static constexpr const char* TBRaycast = "TBRaycast";
};

}  // namespace TB::QL::Core
