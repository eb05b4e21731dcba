#pragma once

#include <string>

namespace TB::QL {

// Addresses of lesson content in the downloadable packages.
class LessonAssetsPathUtil {
public:
    static constexpr const char* AddressableRoot = "Assets/QLAssets/ResourcesAddressable/";

    // "Lesson Pack In ipa" when inIpa, else "Lesson Pack {0:d2}" of the chapter.
    static std::string GetAddressablePackageName(int chapter, bool inIpa);
    static std::string GetWordVisualDirectory(int chapter, bool inIpa);
    static std::string GetWordVODirectory(int chapter, bool inIpa);
};

}  // namespace TB::QL
