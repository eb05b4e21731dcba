/*
 * Shuffles a list of indices by swapping from the end down.
 */
#include "TBFramework/common/MathTools.h"

#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace TBCommon {

std::vector<int> MathTools::Shuffle(int n) {
    std::vector<int> order;
    for (int i = 0; i < n; ++i) order.push_back(i);
    for (int i = n - 1; i > 0; --i) {
        // The bound i + 1 lets an element stay where it is, which a uniform shuffle needs.
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    }
    return order;
}

}  // namespace TBCommon
