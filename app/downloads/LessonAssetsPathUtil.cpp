/*
 * Composes content addresses by filling lesson kind, index, chapter or name into fixed patterns.
 * Most results are full keys that start with the addressable root, while the sector template and
 * the stroke data load path are relative. The picture and voice directories share one pack name,
 * so both change together with the chapter and the in-app flag. The stamp path alone consults the
 * lesson catalogue, to learn the chapter and whether the lesson is shipped.
 */
#include "app/downloads/LessonAssetsPathUtil.h"

#include "app/downloads/RemoteContentsManager.h"
#include "engine/text/Format.h"

namespace TB::QL {
namespace {

std::string Root() { return LessonAssetsPathUtil::AddressableRoot; }

}  // namespace

bool LessonAssetsPathUtil::IsAddressSegment(std::string_view text) {
    // Refuses ".." anywhere, so "a..b" fails while "a.b" passes.
    if (text.empty() || text.find("..") != std::string_view::npos) return false;
    for (const char c : text)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::string LessonAssetsPathUtil::GetLessonConfigPath(LessonType type, int index) {
    // Challenge configurations lie in one shared folder, without a folder for each index.
    if (type == LessonType::Challenge)
        return Root() + engine::Format("{0}Challenge/Configs/Challenge_{1}.asset", LessonSectorsFolder, index);
    const char* name = ToString(type);
    return Root() + engine::Format("{0}{1}/{2}_{3}/{4}Configs_{5}.asset", LessonSectorsFolder, name, name, index, name, index);
}

std::string LessonAssetsPathUtil::GetCharacterConfigPath(LessonType type, int index, const std::string& characterName) {
    if (!IsAddressSegment(characterName)) return {};
    const char* name = ToString(type);
    return Root() + engine::Format("{0}{1}/{2}_{3}/{4}Configs_{5}_{6}.asset", LessonSectorsFolder, name, name, index, name,
                                   index, characterName);
}

std::string LessonAssetsPathUtil::GetReviewConfigPath(LessonType type, int index) {
    const char* name = ToString(type);
    return Root() + engine::Format("{0}{1}/{2}_{3}/Review_{4}.asset", LessonSectorsFolder, name, name, index, index);
}

std::string LessonAssetsPathUtil::GetLessonSectorPath(LessonType type) {
    // Neither root nor extension is given here; AddressableDownloader::GetAddressablePath adds
    // both to such an address.
    if (type == LessonType::Challenge) return "Lesson/LessonSectors/Challenge/General/Challenge";
    const char* name = ToString(type);
    return engine::Format("{0}{1}/General/{2}Sector", LessonSectorsFolder, name, name);
}

std::string LessonAssetsPathUtil::GetSingleCharacterModularizedSectorPath() {
    return Root() + "Lesson/LessonSectors/LessonModularized/General/SingleCharacterModularizedSector.prefab";
}

std::string LessonAssetsPathUtil::GetAddressablePackageName(int chapter, bool inIpa) {
    // The chapter is padded to two digits, 3 giving "03" and 12 giving "12", and is ignored for
    // the in-app pack.
    return inIpa ? std::string("Lesson Pack In ipa") : engine::Format("Lesson Pack {0:d2}", chapter);
}

std::string LessonAssetsPathUtil::GetWordVisualDirectory(int chapter, bool inIpa) {
    return Root() + "CharacterAssets/WordVisualAssets/" + GetAddressablePackageName(chapter, inIpa);
}

std::string LessonAssetsPathUtil::GetWordVODirectory(int chapter, bool inIpa) {
    return Root() + "CharacterAssets/WordVOAssets/" + GetAddressablePackageName(chapter, inIpa);
}

std::string LessonAssetsPathUtil::GetStampDestinationPath(LessonType type, int index, int& packId) {
    const auto pack = Core::DownloadContents::DownloadsLinks::LessonPack(type, index);
    // Written on both paths, so the caller need not initialise it.
    packId = pack ? pack->chapter : 0;
    return pack ? GetWordVisualDirectory(pack->chapter, pack->shipped) : std::string();
}

// Names the same asset as the full path below, without the folders up to "Resources/" and without
// the extension. The two patterns must change together.
std::string LessonAssetsPathUtil::GetCharacterSVGDataLoadPath(const std::string& visualName) {
    return "CharacterSVGData/CharacterSVGData_" + visualName;
}

std::string LessonAssetsPathUtil::GetCharacterSVGDataFullPath(const std::string& visualName) {
    return "Assets/QLAssets/Resources/CharacterSVGData/CharacterSVGData_" + visualName + ".asset";
}

}  // namespace TB::QL
