#pragma once

#include <string>

namespace TB::Base {

// Display options a caller registers for one access point; only the arithmetic panel reads them.
struct TBParentsLockShowConfig {
    bool DisableSound = false;  // no spoken guidance
    std::string CustomTitle;    // an extra title; empty hides it
};

}  // namespace TB::Base
