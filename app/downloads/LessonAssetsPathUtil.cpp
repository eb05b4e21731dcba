#include "app/downloads/LessonAssetsPathUtil.h"

#include "engine/text/Format.h"

namespace TB::QL {

std::string LessonAssetsPathUtil::GetAddressablePackageName(int chapter, bool inIpa) {
    return inIpa ? std::string("Lesson Pack In ipa") : engine::Format("Lesson Pack {0:d2}", chapter);
}

std::string LessonAssetsPathUtil::GetWordVisualDirectory(int chapter, bool inIpa) {
    return std::string(AddressableRoot) + "CharacterAssets/WordVisualAssets/" + GetAddressablePackageName(chapter, inIpa);
}

std::string LessonAssetsPathUtil::GetWordVODirectory(int chapter, bool inIpa) {
    return std::string(AddressableRoot) + "CharacterAssets/WordVOAssets/" + GetAddressablePackageName(chapter, inIpa);
}

}  // namespace TB::QL
