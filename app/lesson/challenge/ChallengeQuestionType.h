/*
 * Numbers the nine kinds of challenge question from 0 to 8 and gives each a readable name.
 */
#pragma once

#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson::Challenge {

enum class ChallengeQuestionType {
    ChoosePinyin = 0,
    ChooseCharacter = 1,
    ChooseRadical = 2,
    ChooseAnotherPart = 3,
    ConnectWord = 4,
    CombineCharacter = 5,
    FillWord = 6,
    FillSentenceByPinyin = 7,
    FillSentenceByCharacter = 8,
};
// One more than the last value, 8; a new enumerator must raise it and join the name list below.
constexpr int ChallengeQuestionTypeCount = 9;

ENGINE_ENUM_NAMES(ChallengeQuestionType, ChoosePinyin, ChooseCharacter, ChooseRadical, ChooseAnotherPart, ConnectWord,
                  CombineCharacter, FillWord, FillSentenceByPinyin, FillSentenceByCharacter)

}  // namespace TB::QL::Lesson::Challenge
