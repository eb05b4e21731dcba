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

std::string LessonAssetsPathUtil::GetCharacterSVGDataLoadPath(std::string_view visualName) {
    return "CharacterSVGData/CharacterSVGData_" + std::string(visualName);
}

std::string LessonAssetsPathUtil::GetLessonSectorPath(std::string_view lessonTypeName) {
    if (lessonTypeName == "Challenge") return "Lesson/LessonSectors/Challenge/General/Challenge";
    return engine::Format("{0}{1}/General/{2}Sector", "Lesson/LessonSectors/", lessonTypeName, lessonTypeName);
}

std::string LessonAssetsPathUtil::GetSingleCharacterModularizedSectorPath() {
    return std::string(AddressableRoot) + "Lesson/LessonSectors/LessonModularized/General/SingleCharacterModularizedSector.prefab";
}

}  // namespace TB::QL
