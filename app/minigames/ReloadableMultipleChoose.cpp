/*
 * Builds one question from the asked character, its distractors and empty choices. The mix is
 * shuffled, the answer is located again, and the result goes to HandOutQuestion. Derived games set
 * wrongAnswerNum and emptyAnswerNum before calling refreshSceneData and read correctIndex after
 * it.
 */
#include "app/minigames/ReloadableMultipleChoose.h"

#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameLog.h"
#include "app/data/CharacterDictionary.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/utils/MathTools.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Minigame {

const QL::Character* ReloadableMultipleChoose::AskedCharacter() const {
    const auto* round = curRound();
    if (!round || CurOperateIndex < 0 || CurOperateIndex >= static_cast<int>(round->CharacterList.size())) return nullptr;
    return round->CharacterList[static_cast<size_t>(CurOperateIndex)];
}

void ReloadableMultipleChoose::ShuffleData(std::vector<ChoiceData>& choices) { QL::Utils::MathTools::DoShuffle(choices); }

void ReloadableMultipleChoose::SetPinyinText(std::string& text) const {
    // With no asked character the caller's text stays as it was.
    if (const auto* asked = AskedCharacter()) text = asked->PinyinWithTone();
}

void ReloadableMultipleChoose::refreshSceneData() {
    const auto* round = curRound();
    const auto* asked = AskedCharacter();
    if (!round || !asked) return;
    std::vector<const QL::Character*> wrong;
    // Too few distractors are only logged; the question goes out with those found.
    if (!CharacterDictionary::GetWrongAnswerList(*asked, wrong, wrongAnswerNum, round->DifficultyCfg.CharacterDifficulty))
        engine::Debug::LogError("Cant find enough wrong answers!" + std::to_string(asked->ID));
    std::vector<ChoiceData> choices;
    choices.push_back({true, asked});
    for (const auto* character : wrong) choices.push_back({false, character});
    for (int i = 0; i < emptyAnswerNum; ++i) choices.push_back({false, nullptr});
    ShuffleData(choices);
    std::vector<int> ids;
    // The answer's place is known only after the shuffle. If asked A, wrong B and C and one empty
    // end up as C, A, empty, B, correctIndex is 1 and the third id is -1.
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].IsCorrect) correctIndex = static_cast<int>(i);
        ids.push_back(choices[i].Character ? choices[i].Character->ID : -1);
    }
    HandOutQuestion(std::move(choices), std::move(ids), *asked, correctIndex);
}

}  // namespace TB::QL::Minigame
