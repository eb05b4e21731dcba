#pragma once

#include <functional>

namespace TB::QL {

// Whether the child may enter the mini-games. Every child may: access is granted at once.
class MiniGameAccessibilityChecker {
public:
    static void CheckAccessibility(const std::function<void(bool granted)>& callback) {
        if (callback) callback(true);
    }
};

}  // namespace TB::QL
