#pragma once

#include <string>
#include <string_view>

namespace TB::QL {

// Addresses of lesson content in the downloadable packages.
class LessonAssetsPathUtil {
public:
    static constexpr const char* AddressableRoot = "Assets/QLAssets/ResourcesAddressable/";

    // "Lesson Pack In ipa" when inIpa, else "Lesson Pack {0:d2}" of the chapter.
    static std::string GetAddressablePackageName(int chapter, bool inIpa);
    static std::string GetWordVisualDirectory(int chapter, bool inIpa);
    static std::string GetWordVODirectory(int chapter, bool inIpa);

    // The built-in resource of a character visual's glyph data.
    static std::string GetCharacterSVGDataLoadPath(std::string_view visualName);
    // The general sector of a lesson type, by the type's name: "Lesson/LessonSectors/Challenge/
    // General/Challenge" for "Challenge", else "Lesson/LessonSectors/{type}/General/{type}Sector".
    static std::string GetLessonSectorPath(std::string_view lessonTypeName);
    // The sector that reviews one character of a modularized lesson.
    static std::string GetSingleCharacterModularizedSectorPath();
};

}  // namespace TB::QL
