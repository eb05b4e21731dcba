#pragma once

#include <string>

#include "app/media/IEvaluationResult.h"

namespace TB::QL::QA {

// An evaluation result as the speech tools show it: "overall:90\t" and per scored unit
// "[ Character :女\t ChineseCharacter :女\t]\tscore=90"; a result without units is the overall alone.
inline std::string EvaluationText(const IEvaluationResult& result) {
    std::string text = "overall:" + std::to_string(result.OveralResult()) + "\t";
    if (!result.HasDetails()) return text;
    for (const auto& detail : *result.Details()) {
        text += "[ Character :" + detail.Character() + "\t ChineseCharacter :" + detail.ChineseCharacter() +
                "\t]\tscore=" + std::to_string(detail.Score());
    }
    return text;
}

}  // namespace TB::QL::QA
