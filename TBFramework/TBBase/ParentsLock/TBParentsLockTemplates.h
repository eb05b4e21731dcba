#pragma once

#include <vector>

namespace TB::Base {

// The three lock templates ("TBParentsLock_CN_Easy", "TBParentsLock_CN_Hard",
// "TBParentsLock_Global"), each with a landscape and a portrait panel under its orientation
// selector, registered as prefabs.
class TBParentsLockTemplates {
public:
    static void Register();
    // The numbers on the arithmetic panel's keys: every result of the formula table has one.
    static const std::vector<int>& HardKeyNumbers();
};

}  // namespace TB::Base
