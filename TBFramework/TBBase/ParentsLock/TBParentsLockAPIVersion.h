#pragma once

namespace TB::Base {

struct TBParentsLockAPIVersion {
    static constexpr const char* APIVersion = "1";
};

}  // namespace TB::Base
