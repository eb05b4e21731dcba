/*
 * Keeps the learner's record per character in one plain list and answers, changes and merges those
 * records. Nearly every operation finds its record by a linear search through FindCharacterData
 * and then works by index. Proficiency 0 means not learned: answers and deltas leave it alone, and
 * only the explicit setters or a merge lift a character out of it. Marking as learned and setting
 * a proficiency also stamp the record with the current data version.
 */
#include "app/data/CharactersData.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/data/DataLinks.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::DataManagement {

int CharacterData::CharacterPart() const { return Character::GetCharacterPart(characterID); }

ProficiencyValue::Type ProficiencyValue::ProficiencyType(int value) {
    // The limits are tested in ascending order and each upper one is exclusive: a value equal to
    // NORMAL is LEARNED, and one equal to MASTERED is MASTERED.
    if (value == UNLEARNED) return Type::UNLEARNED;
    if (value < NORMAL) return Type::WARNING;
    if (value < MASTERED) return Type::LEARNED;
    return Type::MASTERED;
}

// Returns the first record with the id. On a miss the index is -1, so callers must check the
// result before they index with it.
bool CharactersData::FindCharacterData(int characterId, int& index) const {
    for (std::size_t i = 0; i < characterDatas.size(); ++i) {
        if (characterDatas[i].characterID == characterId) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

// Hands back a copy, so changing it does not touch the stored record; an unknown id gives a
// default record.
CharacterData CharactersData::GetCharacterData(int characterId) const {
    int index;
    return FindCharacterData(characterId, index) ? characterDatas[static_cast<std::size_t>(index)] : CharacterData{};
}

bool CharactersData::GetProficiency(int characterId, int& proficiency) const {
    int index;
    // A missing record and one with proficiency 0 look the same to the caller: 0 and false.
    proficiency = FindCharacterData(characterId, index) ? characterDatas[static_cast<std::size_t>(index)].proficiency : 0;
    return proficiency > 0;
}

bool CharactersData::IsLearned(int characterId) const {
    int proficiency;
    return GetProficiency(characterId, proficiency);
}

ProficiencyValue::Type CharactersData::GetProficiencyType(int characterId) const {
    int proficiency;
    if (!GetProficiency(characterId, proficiency)) return ProficiencyValue::Type::UNLEARNED;
    return ProficiencyValue::ProficiencyType(proficiency);
}

bool CharactersData::IsStrengthen(int characterId) const {
    int index;
    return FindCharacterData(characterId, index) && characterDatas[static_cast<std::size_t>(index)].isStrengthen;
}

bool CharactersData::GetDataVersion(int characterId, int& version) const {
    int index;
    if (!FindCharacterData(characterId, index)) {
        // An unknown character reports the current version along with false, so it does not appear
        // outdated.
        version = CurrentDataVersion;
        return false;
    }
    version = characterDatas[static_cast<std::size_t>(index)].dataVersion;
    return true;
}

bool CharactersData::IsOldDataVersion(int characterId) const {
    int version;
    return GetDataVersion(characterId, version) && version < CurrentDataVersion;
}

std::vector<CharacterData> CharactersData::GetLearnedList() const {
    std::vector<CharacterData> list;
    for (const auto& record : characterDatas) {
        if (record.proficiency > 0) list.push_back(record);
    }
    return list;
}

std::vector<CharacterData> CharactersData::GetStrengthenList() const {
    std::vector<CharacterData> list;
    for (const auto& record : characterDatas) {
        if (record.isStrengthen) list.push_back(record);
    }
    return list;
}

std::vector<CharacterData> CharactersData::GetLearnedListOfPart(int characterPart, bool includeRadical) const {
    std::vector<CharacterData> list;
    for (const auto& record : characterDatas) {
        if (record.proficiency <= 0 || record.CharacterPart() != characterPart) continue;
        // The cheaper tests on the record come first, and the dictionary is asked only for learned
        // characters of the wanted part.
        if (!includeRadical && !CharacterDictionary::IsNotRadical(record.characterID)) continue;
        list.push_back(record);
    }
    return list;
}

std::vector<CharacterData> CharactersData::GetLearnedListBeforeLesson(int lessonId, bool withRadical) const {
    std::unordered_set<int> lessonCharacters;
    // The lesson itself is included: lessonId 3 gathers the characters of lessons 1, 2 and 3.
    // Lessons without info are skipped, and a lessonId below 1 gives an empty list.
    for (int id = 1; id <= lessonId; ++id) {
        LessonInfo info;
        if (!LessonConfigsContainer::GetLessonInfo(id, info)) continue;
        lessonCharacters.insert(info.CharacterIDArray.begin(), info.CharacterIDArray.end());
    }
    std::vector<CharacterData> list;
    // Walking the records rather than the lesson set keeps the result in record order and lists a
    // character once even when several lessons contain it.
    for (const auto& record : characterDatas) {
        if (record.proficiency <= 0 || !lessonCharacters.contains(record.characterID)) continue;
        if (!withRadical && CharacterDictionary::IsType(record.characterID, CharacterDictionary::CharacterType::Radical)) {
            continue;
        }
        list.push_back(record);
    }
    return list;
}

int CharactersData::GetCharacterProgress() const {
    return DataLinks::LearnedCardCharacters(*this);
}

void CharactersData::UpdateCorrectOrWrongMark(int characterId, bool isCorrect) {
    engine::Debug::Log("CharactersData: mark character " + std::to_string(characterId) +
                       (isCorrect ? " correct." : " wrong."));
    int index;
    if (!FindCharacterData(characterId, index)) return;
    const int proficiency = characterDatas[static_cast<std::size_t>(index)].proficiency;
    // A 0 has to stop here, because the clamp in UpdateCharacterProficiency would turn it into a
    // value between WARNING and MAX and so end its unlearned state.
    if (proficiency == 0) {
        engine::Debug::Log("CharactersData: character " + std::to_string(characterId) + " proficiency is 0!");
        return;
    }
    // Right answers add less the higher the value is, and wrong ones cost more. From 300 a right
    // answer gives 400 and the next one 475; from 700 a wrong one gives 600. A value outside 100
    // to 900 keeps step 0 but still passes through the clamp.
    int step = 0;
    if (proficiency >= 100 && proficiency <= 300) {
        step = isCorrect ? 100 : -25;
    } else if (proficiency >= 301 && proficiency <= 500) {
        step = isCorrect ? 75 : -50;
    } else if (proficiency >= 501 && proficiency <= 699) {
        step = isCorrect ? 50 : -75;
    } else if (proficiency >= 700 && proficiency <= 900) {
        step = isCorrect ? 25 : -100;
    }
    UpdateCharacterProficiency(index, step);
}

// The index must come from a successful FindCharacterData; it is not checked here. Since the
// result is clamped from below at WARNING, wrong answers cannot make a character unlearned again.
void CharactersData::UpdateCharacterProficiency(int index, int step) {
    CharacterData record = characterDatas[static_cast<std::size_t>(index)];
    const int before = record.proficiency;
    // Widened, so an out-of-band value far from the range cannot overflow on its way back in.
    const auto moved = static_cast<int64_t>(before) + step;
    record.proficiency = static_cast<int>(std::clamp<int64_t>(moved, ProficiencyValue::WARNING, ProficiencyValue::MAX));
    engine::Debug::Log("CharactersData: update " + std::to_string(record.characterID) + " proficiency from " +
                       std::to_string(before) + " to " + std::to_string(record.proficiency));
    characterDatas[static_cast<std::size_t>(index)] = record;
}

void CharactersData::ChangeProficiency(int characterId, int delta) {
    int index;
    // The same rule as for marks: a delta changes only characters whose proficiency is not 0.
    if (!FindCharacterData(characterId, index) || characterDatas[static_cast<std::size_t>(index)].proficiency == 0) {
        return;
    }
    UpdateCharacterProficiency(index, delta);
}

void CharactersData::SetCharacterToLearned(int characterId) {
    if (characterId < 1) return;
    int index;
    if (FindCharacterData(characterId, index)) {
        auto& record = characterDatas[static_cast<std::size_t>(index)];
        // Only a 0 is raised, so calling this again for a character with progress does not set it
        // back to LEARNED.
        if (record.proficiency == 0) record.proficiency = ProficiencyValue::LEARNED;
    } else {
        characterDatas.emplace_back(characterId, ProficiencyValue::LEARNED, false, 0);
    }
    // Must follow the branches above: by now the record exists, so this call stamps the version
    // instead of adding a blank record.
    UpdateCharacterDataVersion(characterId);
}

void CharactersData::SetCharactersToLearned(const std::vector<int>& characterIds) {
    for (int id : characterIds) SetCharacterToLearned(id);
}

// True only when an existing record had another version. A missing one is added from its id alone
// and gives false, as does an id of 0 or less.
bool CharactersData::UpdateCharacterDataVersion(int characterId) {
    if (characterId <= 0) return false;
    int index;
    if (!FindCharacterData(characterId, index)) {
        characterDatas.emplace_back(characterId);
        return false;
    }
    auto& record = characterDatas[static_cast<std::size_t>(index)];
    // Compared before the version is overwritten on the next line, otherwise the answer would be
    // false every time.
    const bool changed = record.dataVersion != CurrentDataVersion;
    record.dataVersion = CurrentDataVersion;
    return changed;
}

void CharactersData::UpdateCharactersDataVersion(const std::vector<int>& characterIds) {
    for (int id : characterIds) UpdateCharacterDataVersion(id);
}

void CharactersData::SetCharacterProficiency(int characterId, int proficiency) {
    if (characterId < 1) return;
    int index;
    if (FindCharacterData(characterId, index)) {
        // Stored as given, without the clamp used for steps, so this can also put a character back
        // to 0.
        characterDatas[static_cast<std::size_t>(index)].proficiency = proficiency;
    } else {
        characterDatas.emplace_back(characterId, proficiency, false, 0);
    }
    UpdateCharacterDataVersion(characterId);
}

void CharactersData::AddNewCharacters(const std::vector<int>& characterIds) {
    // An id repeated in the array gets one record: one record per character is the rule.
    std::vector<int> missing;
    for (int id : characterIds) {
        int index;
        if (!FindCharacterData(id, index) && std::find(missing.begin(), missing.end(), id) == missing.end()) {
            missing.push_back(id);
        }
    }
    for (int id : missing) {
        // Ids of 0 or less get no record: for an empty list, {5, 5, 0} adds a single record for 5.
        if (id > 0) characterDatas.emplace_back(id);
    }
}

void CharactersData::AddNewCharactersByLesson(int lessonId) {
    LessonInfo info;
    if (LessonConfigsContainer::GetLessonInfo(lessonId, info)) AddNewCharacters(info.CharacterIDArray);
}

bool CharactersData::SetStrengthen(int characterId, bool isStrengthen) {
    // The limit applies only to switching on, so marks can still be removed when the list is full.
    if (isStrengthen && GetStrengthenList().size() >= static_cast<std::size_t>(MaxStrengthenCount)) return false;
    int index;
    if (!FindCharacterData(characterId, index)) return false;
    characterDatas[static_cast<std::size_t>(index)].isStrengthen = isStrengthen;
    return true;
}

void CharactersData::DeleteCharactersAfter(int lessonId) {
    std::erase_if(characterDatas, [lessonId](const CharacterData& record) {
        LessonConfigs lesson;
        // A record goes only when its lesson is found and comes later: with lessonId 10,
        // characters of lesson 10 stay and those of lesson 11 go. Records without a lesson are
        // kept.
        return LessonConfigsContainer::GetConfigsByCharacterId(record.characterID, lesson) && lesson.ID > lessonId;
    });
}

void CharactersData::CheckCharactersProficiency() {
    for (auto& record : characterDatas) {
        // Values up to 9 are scaled by Factor and larger ones are left alone. An unlearned 0 stays
        // 0.
        if (record.proficiency <= 9) record.proficiency *= ProficiencyValue::Factor;
    }
}

void CharactersData::UpdateCharactersData(std::vector<CharacterData> records) {
    // Replaces the whole list. Records without a valid id are dropped afterwards, but repeated ids
    // are not merged here.
    characterDatas = std::move(records);
    std::erase_if(characterDatas, [](const CharacterData& record) { return record.characterID < 1; });
}

// Merges the other records into this list, theirs winning, and returns the ids that only this list
// had. Each incoming record cancels one own record of its id. With own ids 1, 2, 2, 5 and incoming
// 2, 3, the first 2 is overwritten, 3 is appended, and the result is 1, 2, 5, because the second 2
// found no counterpart.
std::vector<int> CharactersData::UpdateCharactersData(const CharactersData& other) {
    // Indexes of the first own record per id, kept current as records are appended.
    std::unordered_map<int, std::size_t> firstIndex;
    // try_emplace keeps the first index per id, the same record that FindCharacterData would
    // return.
    for (std::size_t i = 0; i < characterDatas.size(); ++i) firstIndex.try_emplace(characterDatas[i].characterID, i);
    std::vector<int> ownIds;
    ownIds.reserve(characterDatas.size());
    // Taken before the merge, so records appended below do not count as own.
    for (const auto& record : characterDatas) ownIds.push_back(record.characterID);

    std::unordered_map<int, int> removals;
    for (const auto& record : other.characterDatas) {
        if (record.characterID > 0) {
            // The current size is the index the record gets from the push_back below. An id
            // repeated in the other list then finds that entry and overwrites the appended record.
            auto [it, added] = firstIndex.try_emplace(record.characterID, characterDatas.size());
            if (added) {
                characterDatas.push_back(record);
            } else {
                // What a newer app kept in the record stays with it: the server's copy does not carry it.
                auto& own = characterDatas[it->second];
                // Moved out before the assignment, which replaces the whole record, and put back
                // only when the incoming one brings no unknown members itself.
                engine::JsonUnknownMembers kept = std::move(own.unknownMembers);
                own = record;
                if (own.unknownMembers.empty()) own.unknownMembers = std::move(kept);
            }
        }
        // Counted outside the id check, so an incoming id of 0 or less is not stored but still
        // cancels an own record with that id.
        ++removals[record.characterID];
    }
    std::vector<int> onlyOwn;
    std::unordered_set<int> seen;
    for (int id : ownIds) {
        if (auto it = removals.find(id); it != removals.end() && it->second > 0) {
            --it->second;
            continue;
        }
        // An id left over several times is returned once, at its first uncancelled place.
        if (seen.insert(id).second) onlyOwn.push_back(id);
    }
    return onlyOwn;
}

}  // namespace TB::QL::DataManagement
