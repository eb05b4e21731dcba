#pragma once

#include <string>

namespace TB::QL {

enum class LessonPhase;

// The character-id ranges of the three learning phases: 1-230, 231-591 and 592-1213.
class CharacterIDHelper {
public:
    static constexpr int Phase1CharacterStartID = 1;
    static constexpr int Phase1CharacterCount = 230;
    static constexpr int Phase2CharacterStartID = 231;
    static constexpr int Phase2CharacterCount = 361;
    static constexpr int Phase3CharacterStartID = 592;
    static constexpr int Phase3CharacterCount = 622;
    static constexpr int TotalCharacterCount = 1213;
    static constexpr int CharacterCountPerWeek = 22;

    // "{first}-{last}"; "0-0" for any other phase.
    static std::string GetPhaseCharacterTitle(LessonPhase phase);
    // 0 and 0 (false) for any other phase.
    static bool GetPhaseCharacterID(LessonPhase phase, int& startId, int& endId);
    // (last - first) / 22 in whole numbers: 10, 16 and 28; 0 for any other phase.
    static int GetCalculatedLessonCount(LessonPhase phase);
};

}  // namespace TB::QL
