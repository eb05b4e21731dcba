#pragma once

#include <climits>

namespace TB::Painting {

// The block one drawing id changed since the last upload; right and top edges exclusive.
struct PaintingModificationData {
    int SmallX = INT_MAX;
    int SmallY = INT_MAX;
    int BigX = 0;
    int BigY = 0;
    bool HasChanges = false;

    void Reset() { *this = PaintingModificationData{}; }
};

}  // namespace TB::Painting
