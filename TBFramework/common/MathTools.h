#pragma once

#include <vector>

namespace TBCommon {

class MathTools {
public:
    // 0 .. n - 1 in random order (from the shared random source); empty for n <= 0.
    static std::vector<int> Shuffle(int n);
};

}  // namespace TBCommon
