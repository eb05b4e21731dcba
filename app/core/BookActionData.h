#pragma once

#include <functional>

namespace TB::QL {

// The parameter of the hub's start action BookMenu.
struct BookActionData {
    bool JumpToLatestBook = false;
    bool IgnoreUnlockBook = false;
    std::function<void()> BookSelectExitCallback;
};

}  // namespace TB::QL
