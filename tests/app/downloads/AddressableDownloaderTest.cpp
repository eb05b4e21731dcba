/*
 * Fixes the exact strings by which content is addressed, since a key that differs in one character
 * names a different asset. GetAddressablePath expands a short address to a full key, and
 * LessonAssetsPathUtil and RemotePackageHelper build addresses from lesson types, numbers and
 * names. Names that come from content pass through IsAddressSegment first, and a refused name
 * yields an empty address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/downloads/AddressableDownloader.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"

namespace TB::QL::testing {
namespace {

using Core::DownloadContents::AddressableDownloader;

// The two additions are decided separately: the prefix goes on when the address does not start
// with it, ".prefab" when the address holds no "." at all. "Lesson/v1.2/Z" thus gets the prefix
// but no extension, because of the dot in its folder name. An address under "Assets/CC" skips
// both.
TEST(AddressableDownloaderTest, AnAddressBecomesItsFullKeyByPrefixAndExtension) {
    struct Case {
        const char* address;
        const char* key;
    };
    const std::vector<Case> cases = {
        {"Lesson/Background/Beach_01", "Assets/QLAssets/ResourcesAddressable/Lesson/Background/Beach_01.prefab"},
        {"MiniGame/GamePrefabs/MiniGame_ShootEgg", "Assets/QLAssets/ResourcesAddressable/MiniGame/GamePrefabs/MiniGame_ShootEgg.prefab"},
        // The prefix alone, or the extension alone, is not added twice.
        {"Assets/QLAssets/ResourcesAddressable/Lesson/Animals/Vandel", "Assets/QLAssets/ResourcesAddressable/Lesson/Animals/Vandel.prefab"},
        {"Lesson/LessonSectors/Lesson/Lesson_1/LessonConfigs_1.asset",
         "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_1/LessonConfigs_1.asset"},
        {"Assets/QLAssets/ResourcesAddressable/Lesson/Background/Beach_01.prefab",
         "Assets/QLAssets/ResourcesAddressable/Lesson/Background/Beach_01.prefab"},
        // Under "Assets/CC" an address is used as it is, even without an extension.
        {"Assets/CC/Cards/Card_1", "Assets/CC/Cards/Card_1"},
        // The tests are case-sensitive: another case is not the prefix.
        {"assets/QLAssets/ResourcesAddressable/X", "Assets/QLAssets/ResourcesAddressable/assets/QLAssets/ResourcesAddressable/X.prefab"},
        {"Assets/cc/Y", "Assets/QLAssets/ResourcesAddressable/Assets/cc/Y.prefab"},
        // A "." anywhere counts as an extension.
        {"Lesson/v1.2/Z", "Assets/QLAssets/ResourcesAddressable/Lesson/v1.2/Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressableDownloader::GetAddressablePath(c.address), c.key) << c.address;
}

TEST(LessonAssetsPathUtilTest, TheLessonAddressPatterns) {
    using U = LessonAssetsPathUtil;
    // The folder layout depends on the type: Challenge keeps its configs together in one Configs
    // folder, LessonModularized has a folder for each lesson number.
    EXPECT_EQ(U::GetLessonConfigPath(LessonType::Challenge, 3),
              "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Challenge/Configs/Challenge_3.asset");
    EXPECT_EQ(U::GetLessonConfigPath(LessonType::LessonModularized, 12),
              "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/LessonModularized_12/"
              "LessonModularizedConfigs_12.asset");
    EXPECT_EQ(U::GetCharacterConfigPath(LessonType::LessonModularized, 2, "人"),
              "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/LessonModularized_2/"
              "LessonModularizedConfigs_2_人.asset");
    EXPECT_EQ(U::GetReviewConfigPath(LessonType::LessonModularized, 2),
              "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/LessonModularized_2/Review_2.asset");
    // Sector paths are short addresses without prefix or extension, unlike the config paths above,
    // which are already full keys. The last part follows no common pattern either: Challenge has
    // no "Sector" ending.
    EXPECT_EQ(U::GetLessonSectorPath(LessonType::Challenge), "Lesson/LessonSectors/Challenge/General/Challenge");
    EXPECT_EQ(U::GetLessonSectorPath(LessonType::LessonModularized),
              "Lesson/LessonSectors/LessonModularized/General/LessonModularizedSector");
    // The number is padded to two digits, 3 to "03", while 12 stays as it is. With the flag set
    // the number plays no part in the name.
    EXPECT_EQ(U::GetAddressablePackageName(3, false), "Lesson Pack 03");
    EXPECT_EQ(U::GetAddressablePackageName(12, false), "Lesson Pack 12");
    EXPECT_EQ(U::GetAddressablePackageName(12, true), "Lesson Pack In ipa");
    EXPECT_EQ(U::GetWordVODirectory(3, false), "Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack 03");
    // The load path is relative to the Resources folder and has no extension; the full path below
    // adds both.
    EXPECT_EQ(U::GetCharacterSVGDataLoadPath("ren"), "CharacterSVGData/CharacterSVGData_ren");
    EXPECT_EQ(U::GetCharacterSVGDataFullPath("ren"), "Assets/QLAssets/Resources/CharacterSVGData/CharacterSVGData_ren.asset");
}

TEST(LessonAssetsPathUtilTest, ANameFromContentBecomesOnePartOfAnAddressOrNone) {
    struct Case {
        // A std::string keeps its length, so "a\0b" is tested with all three characters. As a C
        // string it would end after "a" and be accepted.
        std::string text;
        bool segment;
    };
    const std::vector<Case> cases = {
        {"人", true},         {"大人", true},        {"Kesh", true},          {"photo_01.v2", true},
        {"", false},          {"..", false},         {"a..b", false},         {"../Farm_01", false},
        {"Lesson/X", false},  {"a\\b", false},       {std::string("a\0b", 3), false}, {"line\nbreak", false},
        {"\x7f", false},
    };
    // Two dots in a row are refused even inside a name such as "a..b", as are slashes,
    // backslashes, control characters and the empty text. A single dot and Chinese characters are
    // allowed.
    for (const auto& c : cases) EXPECT_EQ(LessonAssetsPathUtil::IsAddressSegment(c.text), c.segment) << c.text;
    // A refused name gives "" and not a shortened path, so callers have to check for an empty
    // address.
    EXPECT_EQ(LessonAssetsPathUtil::GetCharacterConfigPath(LessonType::LessonModularized, 2, "../../Secret"), "");
    EXPECT_EQ(Common::RemotePackageHelper::GetAnimalPackagePath("../Kesh"), "");
    EXPECT_EQ(Common::RemotePackageHelper::GetAnimalPackagePath("Kesh"), "Lesson/Animals/Kesh");
}

}  // namespace
}  // namespace TB::QL::testing
