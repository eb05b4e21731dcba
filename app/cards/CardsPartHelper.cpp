/*
 * Maps characters to chapters, parts and printed card numbers, and counts how many of them a child
 * has learned. The part table and the card number table are built on first use and then shared,
 * while lesson contents come from the lesson catalogue and progress from the records handed in.
 * The counts stack up: the overall total adds the parts, a part adds its chapters, and the chapter
 * count is the one place that reads proficiency. A change to what counts as learned therefore
 * belongs there and reaches the other totals by itself.
 */
#include "app/cards/CardsPartHelper.h"

#include <algorithm>

#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL {

const std::vector<std::pair<CardsPartHelper::CardsPart, std::pair<int, int>>>& CardsPartHelper::GameParts() {
    static const std::vector<std::pair<CardsPart, std::pair<int, int>>> parts = {
        {CardsPart::Part1, {1, 10}},
        {CardsPart::Part2, {11, 26}},
    };
    return parts;
}

const std::map<int, std::pair<int, int>>& CardsPartHelper::ChapterCharacters() {
    static const std::map<int, std::pair<int, int>> chapters = [] {
        // Cards per chapter: 23, except chapters 19-22 and 24-26, which hold 22.
        std::map<int, std::pair<int, int>> made;
        // Card numbers run on without gaps from chapter to chapter: 1 to 23, then 24 to 46.
        // Chapter 18 ends at 414, so chapter 19 with its 22 cards is 415 to 436, and chapter 26
        // ends at 591. Changing one chapter's count shifts the numbers of the chapters after it.
        int first = 1;
        for (int chapter = 1; chapter <= 26; ++chapter) {
            const int count = (chapter >= 19 && chapter <= 22) || chapter >= 24 ? 22 : 23;
            made.emplace(chapter, std::pair{first, first + count - 1});
            first += count;
        }
        return made;
    }();
    return chapters;
}

std::pair<int, int> CardsPartHelper::GetCharacterRangeInChapterByCharacterId(int characterId) {
    const auto& chapters = ChapterCharacters();
    // A character that no lesson teaches is looked up as chapter 1 and so answers (1, 23), not (0,
    // 0).
    const auto found = chapters.find(GetChapterByCharacterId(characterId));
    return found == chapters.end() ? std::pair{0, 0} : found->second;
}

int CardsPartHelper::GetChapterByCharacterId(int characterId) {
    LessonConfigs lesson;
    if (!LessonConfigsContainer::GetConfigsByCharacterId(characterId, lesson)) return 1;
    // Integer division groups lessons by seven: lesson 7 gives 6 / 7 + 1 = 1, lesson 8 gives 7 / 7
    // + 1 = 2.
    return (lesson.ID - 1) / 7 + 1;
}

int CardsPartHelper::GetFirstCharacterIdOfChapter(int chapter) {
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(chapter, lessons)) return -1;
    for (const auto& lesson : *lessons)
        for (int id : lesson.MyLessonInfo.CharacterIDArray)
            if (CharacterDictionary::IsNotRadical(id)) return id;
    return -1;
}

std::pair<int, int> CardsPartHelper::GetChapterRange(CardsPart part) const {
    for (const auto& [candidate, range] : GameParts()) {
        if (candidate == part) return range;
    }
    return {0, 0};
}

void CardsPartHelper::GetCharacterLearnedDataByChapter(const DataManagement::CharactersData& records, int chapter,
                                                       int& characterCount, int& learnedCharacterCount,
                                                       int& graspedCharacterCount) const {
    // Zeroed before the lookup, so a chapter the catalogue lacks reports zeros and callers may
    // pass uninitialised variables.
    characterCount = learnedCharacterCount = graspedCharacterCount = 0;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(chapter, lessons)) return;
    std::vector<int> ids;
    for (const auto& lesson : *lessons) {
        for (int id : lesson.MyLessonInfo.CharacterIDArray) {
            // A character taught by two lessons of the chapter counts once, so the learned count
            // can reach the character count exactly.
            if (CharacterDictionary::IsNotRadical(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    characterCount = static_cast<int>(ids.size());
    for (int id : ids) {
        if (records.GetCharacterData(id).proficiency >= 1) ++learnedCharacterCount;
        if (records.GetProficiencyType(id) == DataManagement::ProficiencyValue::Type::MASTERED) ++graspedCharacterCount;
    }
}

void CardsPartHelper::GetCharacterLearnedDataByPhase(const DataManagement::CharactersData& records, CardsPart part,
                                                     int& characterCount, int& learnedCharacterCount) const {
    characterCount = learnedCharacterCount = 0;
    const auto [first, last] = GetChapterRange(part);
    // The test on first stops the loop for an unknown part, whose range (0, 0) would otherwise ask
    // for chapter 0.
    for (int chapter = first; chapter <= last && first > 0; ++chapter) {
        int count, learned, grasped;
        GetCharacterLearnedDataByChapter(records, chapter, count, learned, grasped);
        // Repeats are dropped within a chapter, not across chapters: a character in two chapters
        // adds to both counts here.
        characterCount += count;
        learnedCharacterCount += learned;
    }
}

void CardsPartHelper::GetAllCharacterLearnedData(const DataManagement::CharactersData& records, int& characterCount,
                                                 int& learnedCharacterCount) const {
    characterCount = learnedCharacterCount = 0;
    for (const auto& [part, range] : GameParts()) {
        int count, learned;
        GetCharacterLearnedDataByPhase(records, part, count, learned);
        characterCount += count;
        learnedCharacterCount += learned;
    }
}

void CardsPartHelper::GetAllCharacterLearnedData(int& characterCount, int& learnedCharacterCount) const {
    characterCount = learnedCharacterCount = 0;
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData()) {
        GetAllCharacterLearnedData(*records, characterCount, learnedCharacterCount);
    }
}

std::vector<int> CardsPartHelper::GetTotalChapterLearnedState(const DataManagement::CharactersData& records) const {
    std::vector<int> state;
    for (const auto& [part, chapters] : GameParts()) {
        for (int chapter = chapters.first; chapter <= chapters.second; ++chapter) {
            int count = 0, learned = 0, grasped = 0;
            GetCharacterLearnedDataByChapter(records, chapter, count, learned, grasped);
            // Parts run in chapter order, 1 to 10 and then 11 to 26, so chapter n sits at index n
            // - 1 of the 26 entries.
            state.push_back(learned == count ? 1 : 0);
        }
    }
    return state;
}

}  // namespace TB::QL
