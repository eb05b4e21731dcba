#pragma once

#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// Reading time tags of a voice, in seconds, as a content asset ("ReadingTagging_<name>").
struct ReadingTaggingAsset {
    static constexpr const char* AssetName = "ReadingTagging_";
    std::vector<float> times;
};
ENGINE_JSON_RECORD(ReadingTaggingAsset, times)

}  // namespace TB::QL::Lesson
