#pragma once

#include <utility>

// Runs an action on every element of a list (or any range), in order.
class ListExtension {
public:
    template <class Range, class Action>
    static void ForEach(Range&& list, Action&& action) {
        for (auto&& element : list) action(element);
    }
};
