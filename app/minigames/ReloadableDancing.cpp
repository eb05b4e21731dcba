/*
 * Spreads a round's characters over the tap buttons and names one of them as the answer at each
 * operation. refreshSceneData builds the choices from a permutation kept between operations, sets
 * the right button and passes the question on. UpdateRoundOperate then steps on, bounded by the
 * number of buttons.
 */
#include "app/minigames/ReloadableDancing.h"

#include <algorithm>

#include "app/core/QLLogger.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/utils/MathTools.h"

namespace TB::QL::Minigame {

TapActivity* ReloadableDancing::TheTapActivity() {
    if (!_tapActivity) _tapActivity = dynamic_cast<TapActivity*>(gameActivity.get());
    return _tapActivity.get();
}

void ReloadableDancing::refreshSceneData() {
    const auto* round = curRound();
    auto* tap = TheTapActivity();
    if (!round || !tap) return;
    const auto& characters = round->CharacterList;
    const size_t slots = tap->TheChooseList.size();
    // Later operations of a round reuse the order, so characters keep their buttons; a changed
    // button count forces a new one, since the loop below reads permutation[i] for every slot.
    if (CurOperateIndex == 0 || permutation.size() != slots) {
        if (characters.size() <= 5) QLLogger::Log("ReloadableDancing", TooFewCharacters, QLLogger::Type::Error);
        permutation = Utils::MathTools::Shuffle(static_cast<int>(slots));
    }
    // A character the round holds twice sits on one button only, which is right whenever it is
    // asked: two buttons with one character would make one of them a wrong answer.
    std::vector<const QL::Character*> placed;
    for (const auto* character : characters)
        if (character && std::find(placed.begin(), placed.end(), character) == placed.end()) placed.push_back(character);
    const QL::Character* asked =
        CurOperateIndex >= 0 && static_cast<size_t>(CurOperateIndex) < characters.size() ? characters[static_cast<size_t>(CurOperateIndex)] : nullptr;
    std::vector<ChoiceData> choices;
    std::vector<int> ids;
    int answerSlot = -1;
    for (size_t i = 0; i < slots; ++i) {
        ChoiceData choice;
        const int index = permutation[i];
        // With 6 buttons and 5 distinct characters, the button whose index is 5 stays empty and
        // gets id -1.
        if (index >= 0 && static_cast<size_t>(index) < placed.size()) {
            choice.Character = placed[static_cast<size_t>(index)];
            choice.IsCorrect = asked && choice.Character == asked;
            if (choice.IsCorrect) answerSlot = static_cast<int>(i);
        }
        ids.push_back(choice.Character ? choice.Character->ID : -1);
        choices.push_back(choice);
    }
    // An asked character that sits on no button can't be answered, so CorrectTap is emptied and no
    // question goes out.
    if (answerSlot < 0) asked = nullptr;
    tap->CorrectTap = answerSlot >= 0 ? tap->TheChooseList[static_cast<size_t>(answerSlot)] : engine::Ref<TapObject>();
    correctIndex = answerSlot;
    if (asked) HandOutQuestion(std::move(choices), std::move(ids), *asked, answerSlot);
}

// Without a tap activity the slot count is 0, which makes the round's operation count 0 too.
int ReloadableDancing::OperationsOfRound() { return OperationsFor(TheTapActivity() ? TheTapActivity()->TheChooseList.size() : 0); }

void ReloadableDancing::UpdateRoundOperate() { NextOperation(OperationsOfRound()); }

}  // namespace TB::QL::Minigame
