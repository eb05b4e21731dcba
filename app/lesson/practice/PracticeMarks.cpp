/*
 * Sends right and wrong marks to the current characters data and keeps a game's table of which
 * characters have gone wrong. Enter opens the entries, Mark flips one from false to true, and
 * GiveCompletionMark turns the entry into a MarkWrong or MarkRight call. Mark itself gives no
 * proficiency mark; the caller does that when it returns true.
 */
#include "app/lesson/practice/PracticeMarks.h"

#include "app/analytics/QLAnalytics.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL::Lesson::Practise {

void MarkRight(int characterId, bool withAnalytics) {
    if (auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData()) characters->MarkCorrect(characterId);
    if (withAnalytics) QLAnalytics::ActivityMarkRight();
}

void MarkWrong(int characterId, bool withAnalytics) {
    if (auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData()) characters->MarkWrong(characterId);
    if (withAnalytics) QLAnalytics::ActivityMarkWrong();
}

std::string CharacterName(int characterId) {
    const Character* character = nullptr;
    return CharacterDictionary::GetCharacter(characterId, character) && character ? character->CharacterName : std::to_string(characterId);
}

std::string WrongMarkTable::Verdict(int characterId) const {
    // Has comes first because IsMarked also answers false for a missing character, which would
    // read as "marked right".
    if (!Has(characterId)) return "";
    return IsMarked(characterId) ? ", marked wrong" : ", marked right";
}

void WrongMarkTable::Enter(const std::vector<Character>& group) {
    // Entering a character again resets its entry to false; entries outside the group stay.
    for (const auto& character : group) _entries[character.ID] = false;
}

bool WrongMarkTable::Mark(int characterId) {
    auto it = _entries.find(characterId);
    // For an entered character 7, the first call returns true and the second false.
    if (it == _entries.end() || it->second) return false;
    it->second = true;
    return true;
}

void WrongMarkTable::GiveCompletionMark(int characterId) const {
    auto it = _entries.find(characterId);
    if (it == _entries.end()) return;
    if (it->second) MarkWrong(characterId);
    else MarkRight(characterId);
}

bool WrongMarkTable::IsMarked(int characterId) const {
    auto it = _entries.find(characterId);
    return it != _entries.end() && it->second;
}

}  // namespace TB::QL::Lesson::Practise
