#pragma once

#include <vector>

#include "app/minigames/ReloadableMiniGame.h"

namespace TB::QL::Minigame {

// A reloadable game that asks one character per round among distractors and empty choices.
class ReloadableMultipleChoose : public ReloadableMiniGame {
public:
    int maxChoiceNum = 4;
    int wrongAnswerNum = 4;
    int emptyAnswerNum = 0;
    int correctIndex = 0;

    void refreshSceneData() override;
    virtual void ShuffleData(std::vector<ChoiceData>& choices);
    // The asked character's pinyin with tone marks into `text`.
    void SetPinyinText(std::string& text) const;

protected:
    // The asked character of the current round; none past the last round.
    const QL::Character* AskedCharacter() const;

private:
    ENGINE_DERIVED_FIELDS(ReloadableMiniGame, maxChoiceNum, wrongAnswerNum, emptyAnswerNum)
};

}  // namespace TB::QL::Minigame
