#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

// One character's progress record, a value: a change writes the whole record back into its slot.
struct CharacterData {
    int32_t characterID = 0;
    // 0: not learned; otherwise 100..900 once the proficiency rules have touched it.
    int32_t proficiency = 0;
    // Marked by a parent as an important character.
    bool isStrengthen = false;
    // Rules version of the record: 1 is current, below 1 counts as old.
    int32_t dataVersion = 0;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    // The default record (every field 0) is what a lookup of a missing character gives.
    CharacterData() = default;
    explicit CharacterData(int32_t id) : characterID(id), dataVersion(1) {}
    CharacterData(int32_t id, int32_t proficiency, bool isStrengthen, int32_t dataVersion)
        : characterID(id), proficiency(proficiency), isStrengthen(isStrengthen), dataVersion(dataVersion) {}

    int CharacterPart() const;
    static bool IsLegal(int characterId) { return characterId > 0; }

    bool operator==(const CharacterData&) const = default;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(CharacterData, unknownMembers, characterID, proficiency, isStrengthen, dataVersion)
ENGINE_JSON_REQUIRED(CharacterData, characterID, proficiency)

// Proficiency values and display bands.
class ProficiencyValue {
public:
    static constexpr int UNLEARNED = 0;
    static constexpr int WARNING = 100;
    static constexpr int NORMAL = 400;
    // The proficiency of a newly learned character.
    static constexpr int LEARNED = 500;
    static constexpr int MASTERED = 700;
    static constexpr int MAX = 900;
    // Scale factor from the older 0..9 scale.
    static constexpr int Factor = 100;

    enum class Type { UNLEARNED = 0, WARNING = 1, LEARNED = 2, MASTERED = 3 };

    // UNLEARNED for 0, WARNING for every other value below 400, LEARNED for 400..699, MASTERED
    // from 700.
    static Type ProficiencyType(int value);
    // The value as the rules write it: 0 stays not learnt, any other is brought into
    // WARNING..MAX. For values from outside, such as the account server's.
    static int Writable(int value) { return value == UNLEARNED ? UNLEARNED : std::clamp(value, WARNING, MAX); }
};

// One child's character progress records: proficiency by band on right and wrong answers, the
// parents' important marks (at most 6) and the rules version. One record per character id is
// the rule, and every lookup takes the first record with the id; lookups of missing characters
// give the stated defaults and change nothing. Main thread only.
class CharactersData {
public:
    static constexpr int NewLessonReportVersion = 1;
    static constexpr int CurrentDataVersion = 1;
    static constexpr int MaxStrengthenCount = 6;

    // In insertion order; the only stored member.
    std::vector<CharacterData> characterDatas;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    // Lookups.
    bool FindCharacterData(int characterId, int& index) const;
    CharacterData GetCharacterData(int characterId) const;
    // 0 when there is no record; true when the proficiency is above 0.
    bool GetProficiency(int characterId, int& proficiency) const;
    bool IsLearned(int characterId) const;
    ProficiencyValue::Type GetProficiencyType(int characterId) const;
    bool IsStrengthen(int characterId) const;
    // 1 and false when there is no record.
    bool GetDataVersion(int characterId, int& version) const;
    bool IsOldDataVersion(int characterId) const;
    int GetTotalCharacterCount() const { return static_cast<int>(characterDatas.size()); }
    std::vector<CharacterData> GetLearnedList() const;
    std::vector<CharacterData> GetStrengthenList() const;
    std::vector<CharacterData> GetLearnedListOfPart(int characterPart, bool includeRadical) const;
    // Learned records of the characters of lessons 1 .. lessonId.
    std::vector<CharacterData> GetLearnedListBeforeLesson(int lessonId, bool withRadical) const;
    // Learned characters summed over the cards edition's parts.
    int GetCharacterProgress() const;
    // Second id minus first id: sorts by id, highest first.
    static int SortListByID(const CharacterData& a, const CharacterData& b) { return b.characterID - a.characterID; }

    // Changes.
    void MarkCorrect(int characterId) { UpdateCorrectOrWrongMark(characterId, true); }
    void MarkWrong(int characterId) { UpdateCorrectOrWrongMark(characterId, false); }
    // For a learned character: old + delta, clamped to 100..900.
    void ChangeProficiency(int characterId, int delta);
    void SetCharacterToLearned(int characterId);
    void SetCharactersToLearned(const std::vector<int>& characterIds);
    // True when an existing record's version changed to the current one.
    bool UpdateCharacterDataVersion(int characterId);
    void UpdateCharactersDataVersion(const std::vector<int>& characterIds);
    void SetCharacterProficiency(int characterId, int proficiency);
    void AddNewCharacters(const std::vector<int>& characterIds);
    void AddNewCharactersByLesson(int lessonId);
    bool SetStrengthen(int characterId, bool isStrengthen);
    void DeleteCharactersAfter(int lessonId);
    // Records still on the older 0..9 scale are scaled up.
    void CheckCharactersProficiency();
    // The list becomes these records (the list handed in is taken over), without illegal ids.
    void UpdateCharactersData(std::vector<CharacterData> records);
    // Merges another side's records (the server's in a sync): each of its legal records replaces
    // or adds the own record of its character. Answers the ids only the own list had.
    std::vector<int> UpdateCharactersData(const CharactersData& other);

private:
    void UpdateCorrectOrWrongMark(int characterId, bool isCorrect);
    void UpdateCharacterProficiency(int index, int step);
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(CharactersData, unknownMembers, characterDatas)

}  // namespace TB::QL::DataManagement
