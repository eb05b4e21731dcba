#pragma once

#include <map>
#include <utility>
#include <vector>

namespace TB::QL {

namespace DataManagement {
class CharactersData;
}

// The cards edition's levels (parts) and their chapters, and how many of their characters the
// child has learned. Nothing is cached: every answer follows the progress records at once.
// Main thread only.
class CardsPartHelper {
public:
    enum class CardsPart { Part1 = 0, Part2 = 1 };

    // (first chapter, last chapter) of each part, in part order.
    static const std::vector<std::pair<CardsPart, std::pair<int, int>>>& GameParts();
    // (first card number, last card number) of each chapter 1 to 26, the printed cards' layout.
    static const std::map<int, std::pair<int, int>>& ChapterCharacters();

    // (id of the lesson that teaches the character - 1) / 7 + 1; 1 when no lesson teaches it.
    static int GetChapterByCharacterId(int characterId);
    // The card numbers of the character's chapter; a chapter outside the printed layout (only a
    // catalogue larger than the cards has one) answers (0, 0).
    static std::pair<int, int> GetCharacterRangeInChapterByCharacterId(int characterId);
    // The first character the catalogue's chapter teaches (radicals left out), where a chapter's
    // card opens the library; -1 for a chapter the catalogue lacks.
    static int GetFirstCharacterIdOfChapter(int chapter);
    // (0, 0) for a part that is not in GameParts.
    std::pair<int, int> GetChapterRange(CardsPart part) const;
    // The chapter's lesson characters without radicals and repeats; learned from proficiency 1,
    // grasped from the MASTERED band.
    void GetCharacterLearnedDataByChapter(const DataManagement::CharactersData& records, int chapter,
                                          int& characterCount, int& learnedCharacterCount,
                                          int& graspedCharacterCount) const;
    void GetCharacterLearnedDataByPhase(const DataManagement::CharactersData& records, CardsPart part,
                                        int& characterCount, int& learnedCharacterCount) const;
    void GetAllCharacterLearnedData(const DataManagement::CharactersData& records, int& characterCount,
                                    int& learnedCharacterCount) const;
    // Of the active child's records; zero counts before a child's data is loaded.
    void GetAllCharacterLearnedData(int& characterCount, int& learnedCharacterCount) const;
    // Per chapter of every part, in order: 1 when all its characters are learned (also when it has
    // none), else 0.
    std::vector<int> GetTotalChapterLearnedState(const DataManagement::CharactersData& records) const;
};

}  // namespace TB::QL
