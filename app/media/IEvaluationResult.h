#pragma once

#include <string>

namespace TB::QL {

// One result of a speech evaluation: the overall score 0..100, what it was judged on, and the
// recording it was judged from (empty in a partial result).
struct IEvaluationResult {
    int OveralResult = 0;
    std::string Details;
    std::string VoiceRecordingPath;
};

}  // namespace TB::QL
