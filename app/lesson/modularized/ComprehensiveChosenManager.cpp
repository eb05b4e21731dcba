/*
 * Shows the learnt choices of a board as done and tells the tap activity how many correct taps are
 * left. Both public entry points reduce their source to one character id per choice, in the order
 * of _chosenObjects, and hand the list to Mark, which splits the choices by proficiency and passes
 * each learnt one to ShowDone.
 */
#include "app/lesson/modularized/ComprehensiveChosenManager.h"

#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/activities/GeneralTapObject.h"

namespace TB::QL::Lesson::Modularized {

namespace {

int ProficiencyOf(int characterId) {
    int proficiency = 0;
    // Missing character data or a missing entry gives 0, which Mark counts as still to do.
    const auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData();
    if (!characters || !characters->GetProficiency(characterId, proficiency)) return 0;
    return proficiency;
}

}  // namespace

void ComprehensiveChosenManager::MarkLearnedCharacter() {
    std::vector<int> ids;
    for (const auto& chosen : _chosenObjects) ids.push_back(chosen.ActivityManager ? chosen.ActivityManager->CurrentCharacterId() : 0);
    Mark(ids);
}

void ComprehensiveChosenManager::MarkLearnedCharacter(const std::vector<const Character*>& characters) {
    std::vector<int> ids;
    // The 0 for a missing character keeps one id per choice, because Mark indexes the ids by
    // choice: three choices with two characters could give {12, 15, 0}.
    for (std::size_t i = 0; i < _chosenObjects.size(); ++i)
        ids.push_back(i < characters.size() && characters[i] ? characters[i]->ID : 0);
    Mark(ids);
}

void ComprehensiveChosenManager::Mark(const std::vector<int>& characterIds) {
    int toDo = 0;
    for (std::size_t i = 0; i < _chosenObjects.size(); ++i) {
        if (characterIds[i] <= 0 || ProficiencyOf(characterIds[i]) < 1) {
            ++toDo;
            continue;
        }
        ShowDone(_chosenObjects[i]);
    }
    if (_tapActivity) _tapActivity->ResetCorrectTapCount(toDo);
}

void ComprehensiveChosenManager::ShowDone(ComprehensiveChosen& chosen) {
    if (chosen.ChosenRoot) chosen.ChosenRoot->SetLocalEulerAngles({0, 180, 0});
    if (chosen.TapCollider) {
        chosen.TapCollider->SetEnabled(false);
        if (auto* tap = chosen.TapCollider->GetComponentInParent<GeneralTapObject>()) tap->DisableForever();
    }
    if (chosen.CoverObject) chosen.CoverObject->SetActive(false);
    if (chosen.CharacterObject) chosen.CharacterObject->SetActive(true);
    if (chosen.LearnedMark) chosen.LearnedMark->SetLocalScale({1, 1, 1});
}

}  // namespace TB::QL::Lesson::Modularized
