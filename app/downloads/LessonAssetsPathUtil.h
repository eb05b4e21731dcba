#pragma once

#include <string>
#include <string_view>

#include "app/core/LessonType.h"

namespace TB::QL {

// Address patterns of lesson content: configuration assets, sector templates, word pictures and
// voices, stroke data, and the names of the chapter packs. Pure text; no lookups.
class LessonAssetsPathUtil {
public:
    static constexpr const char* AddressableRoot = "Assets/QLAssets/ResourcesAddressable/";
    static constexpr const char* LessonSectorsFolder = "Lesson/LessonSectors/";

    // Whether a text from content (a word, a character, a photo or animal name) may become one part
    // of an address: not empty, no separator, no "..", no control character. Packs are downloaded,
    // so a name in one must not reach content outside the folder its address names.
    static bool IsAddressSegment(std::string_view text);

    // Challenge: ".../Lesson/LessonSectors/Challenge/Configs/Challenge_<index>.asset"; other kinds
    // ".../Lesson/LessonSectors/<Type>/<Type>_<index>/<Type>Configs_<index>.asset".
    static std::string GetLessonConfigPath(LessonType type, int index);
    // Empty when the character name is not an address segment.
    static std::string GetCharacterConfigPath(LessonType type, int index, const std::string& characterName);
    static std::string GetReviewConfigPath(LessonType type, int index);
    // The generic sector template of a kind ("Lesson/LessonSectors/<Type>/General/<Type>Sector").
    static std::string GetLessonSectorPath(LessonType type);
    static std::string GetSingleCharacterModularizedSectorPath();
    // "Lesson Pack In ipa" when inIpa, else "Lesson Pack {0:d2}" of the chapter.
    static std::string GetAddressablePackageName(int chapter, bool inIpa);
    static std::string GetWordVisualDirectory(int chapter, bool inIpa);
    static std::string GetWordVODirectory(int chapter, bool inIpa);
    // The word-picture directory of the catalogue lesson's chapter (the in-app one for a shipped
    // lesson); packId is that chapter. Empty, with packId 0, for a lesson the catalogue lacks.
    static std::string GetStampDestinationPath(LessonType type, int index, int& packId);
    // A path of the built-in resources, and the same asset's full editor path.
    static std::string GetCharacterSVGDataLoadPath(const std::string& visualName);
    static std::string GetCharacterSVGDataFullPath(const std::string& visualName);
};

}  // namespace TB::QL
