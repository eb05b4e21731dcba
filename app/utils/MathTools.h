#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Utils {

// Random choice and shuffling on the engine's random source.
class MathTools {
public:
    static constexpr engine::Vector3 MinScaleVec3{0.01f, 0.01f, 1.0f};

    // A random order of 0 … n − 1.
    static std::vector<int> Shuffle(int n);
    // In place: for k from the last entry down to 1, entry k swaps with a random entry 0 … k.
    template <class T>
    static void DoShuffle(std::span<T> entries) {
        for (size_t k = entries.size(); k-- > 1;) {
            const auto r = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k) + 1));
            std::swap(entries[k], entries[r]);
        }
    }
    template <class T>
    static void DoShuffle(std::vector<T>& entries) {
        DoShuffle(std::span<T>(entries));
    }
    // n different entries (all of them, in a random order, when n is larger), drawn in turn; with
    // weights (one per entry), each draw is weighted among the entries left.
    template <class T>
    static std::vector<T> ChooseFrom(const std::vector<T>& list, int n, const std::vector<float>* weights = nullptr);
    // The first index whose running sum of weights passes a random share of the total; the
    // last index when none does, -1 for no weights.
    static int RandomWithWeight(const std::vector<float>& weights);
    // When num is at least the count, appends the entries held at the call over and over until
    // there are num; an empty list stays empty.
    template <class T>
    static void RepeatList(std::vector<T>& list, int num);
    // One random integer from min to the smaller of total and max; nothing (and an error line)
    // unless max >= min >= 1.
    static std::optional<std::vector<int>> CutArray(int total, int max, int min);
};

template <class T>
std::vector<T> MathTools::ChooseFrom(const std::vector<T>& list, int n, const std::vector<float>* weights) {
    std::vector<T> left = list;
    std::vector<float> leftWeights;
    const bool weighted = weights && weights->size() == list.size();
    if (weighted) leftWeights = *weights;
    n = std::clamp(n, 0, static_cast<int>(left.size()));
    std::vector<T> chosen;
    chosen.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int index = weighted ? RandomWithWeight(leftWeights) : engine::Random::Range(0, static_cast<int>(left.size()));
        chosen.push_back(std::move(left[static_cast<size_t>(index)]));
        left.erase(left.begin() + index);
        if (weighted) leftWeights.erase(leftWeights.begin() + index);
    }
    return chosen;
}

template <class T>
void MathTools::RepeatList(std::vector<T>& list, int num) {
    const size_t held = list.size();
    if (held == 0 || num < static_cast<int>(held)) return;
    for (size_t i = 0; list.size() < static_cast<size_t>(num); ++i) list.push_back(list[i % held]);
}

}  // namespace TB::QL::Utils
