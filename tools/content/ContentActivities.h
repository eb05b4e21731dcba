#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The interactive steps of a lesson sector, in a row below its board: tap the sector's character
// among others of the lesson (a tap activity), then drag its picture onto it past a distractor
// (an attach activity). Each row shows only while its step runs.
struct ContentActivities {
    using Json = nlohmann::ordered_json;
    // World positions of the row's three places, left to right, on y = RowY.
    static constexpr float RowY = -3.0f;
    static constexpr float PlaceX[3] = {-3.0f, 0.0f, 3.0f};
    // Where the own character stands in the tap row: the sector's index, turned through the places.
    static std::size_t TapPlace(std::size_t own) { return (own + 1) % 3; }

    static Json TapStep(const std::vector<std::string>& characters, std::size_t own);
    static Json AttachStep(const std::string& character);
};

}  // namespace QuilloraContent
