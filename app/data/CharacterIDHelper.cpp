/*
 * Turns a learning phase into its inclusive range of character ids, from which the title and the
 * lesson count are both derived.
 */
#include "app/data/CharacterIDHelper.h"

#include "app/data/LessonConfigs.h"
#include "engine/text/Format.h"

namespace TB::QL {

bool CharacterIDHelper::GetPhaseCharacterID(LessonPhase phase, int& startId, int& endId) {
    switch (phase) {
        case LessonPhase::Phase1:
            startId = Phase1CharacterStartID;
            // The end id is inclusive, hence the -1: phase 2 gives 231 + 361 - 1 = 591, just below
            // the start of phase 3.
            endId = Phase1CharacterStartID + Phase1CharacterCount - 1;
            return true;
        case LessonPhase::Phase2:
            startId = Phase2CharacterStartID;
            endId = Phase2CharacterStartID + Phase2CharacterCount - 1;
            return true;
        case LessonPhase::Phase3:
            startId = Phase3CharacterStartID;
            endId = Phase3CharacterStartID + Phase3CharacterCount - 1;
            return true;
    }
    startId = endId = 0;
    return false;
}

std::string CharacterIDHelper::GetPhaseCharacterTitle(LessonPhase phase) {
    int startId = 0, endId = 0;
    // The result can be ignored because both ids are written on failure too, which gives "0-0".
    GetPhaseCharacterID(phase, startId, endId);
    return engine::Format("{0}-{1}", startId, endId);
}

int CharacterIDHelper::GetCalculatedLessonCount(LessonPhase phase) {
    int startId = 0, endId = 0;
    if (!GetPhaseCharacterID(phase, startId, endId)) return 0;
    // Whole-number division drops the rest: phase 1 gives 229 / 22 = 10, with 9 left over.
    return (endId - startId) / CharacterCountPerWeek;
}

}  // namespace TB::QL
