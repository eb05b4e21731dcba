/*
 * Draws random orders, weighted indices and bounded random integers from the engine's random
 * source.
 */
#include "app/utils/MathTools.h"

#include <numeric>
#include <string>

#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {

std::vector<int> MathTools::Shuffle(int n) {
    std::vector<int> order(static_cast<size_t>(std::max(0, n)));
    std::iota(order.begin(), order.end(), 0);
    DoShuffle(order);
    return order;
}

// Weights {1, 3} and a random value of 0.5 give pick 2; the running sums 1 and 4 pass it at index
// 1. With all weights 0 no sum passes, and the last index is returned.
int MathTools::RandomWithWeight(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float pick = total * engine::Random::value();
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > pick) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

std::optional<std::vector<int>> MathTools::CutArray(int total, int max, int min) {
    if (max >= min && max >= 1 && min >= 1) {
        // The upper bound is exclusive, hence the + 1.
        return std::vector<int>{engine::Random::Range(min, std::min(total, max) + 1)};
    }
    engine::Debug::LogError("Invalid input for CutArray: " + std::to_string(total) + "," + std::to_string(max) + "," +
                            std::to_string(min));
    return std::nullopt;
}

}  // namespace TB::QL::Utils
