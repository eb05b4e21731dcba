#pragma once

#include <string>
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
    // The pictures a gate of that orientation draws when it opens.
    static std::vector<std::string> Pictures(bool landscape);
};

}  // namespace TB::Base
