#pragma once

namespace TB::QL::Common {

// The animation state names of the mascot Nubo.
class NuboAnimation {
public:
    static constexpr const char* Congratulate = "Congratulate1";
};

}  // namespace TB::QL::Common
