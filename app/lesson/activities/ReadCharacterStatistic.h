#pragma once

#include <algorithm>

#include "engine/core/StaticState.h"

namespace TB::QL::Lesson {

// The read-aloud pass score, one value for the whole process: a lesson starts it at 50, a pass
// raises it by 25 up to 75, a failure lowers it by 25 down to 2, and each reading starts from at
// least 25. Main thread only.
class ReadCharacterStatistic {
public:
    static constexpr int MIN_READ_SCORE = 2;
    static constexpr int MAX_READ_SCORE = 75;
    static constexpr int READ_SCORE_STEP = 25;

    static int ReadPassScore() { return Score(); }
    static void SetReadPassScore(int value) { Score() = value; }
    static void ResetReadPassScoreForLesson() { Score() = 50; }
    static void ResetReadPassScoreForCharacter() { Score() = std::max(Score(), READ_SCORE_STEP); }
    static void IncreaseReadPassScore() { Score() = Clamp(Score() + READ_SCORE_STEP); }
    static void DecreaseReadPassScore() { Score() = Clamp(Score() - READ_SCORE_STEP); }
    static bool IsMinScore() { return Score() == MIN_READ_SCORE; }

private:
    static int Clamp(int value) { return std::clamp(value, MIN_READ_SCORE, MAX_READ_SCORE); }
    // 0 until the first lesson resets it; a fresh world (a test) starts from 0 again.
    static int& Score() {
        static int score = 0;
        static const engine::StaticStateReset reset("TB::QL::Lesson::ReadCharacterStatistic", [] { score = 0; });
        return score;
    }
};

}  // namespace TB::QL::Lesson
