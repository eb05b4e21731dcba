#pragma once

#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/data/LessonConfigs.h"
#include "engine/core/Task.h"

namespace TB::QL::Common {

// The package rules: content is grouped into packs by the content build, and a pack is asked for
// by one representative address inside it. These say which addresses ship inside the app and
// which a lesson, a chapter, a mini-game or the daily practice needs. Main thread only.
class RemotePackageHelper {
public:
    static constexpr int InIpaLessonIdList[] = {1, 2, 3, 4};
    static constexpr const char* CommonPackage = "Lesson/Background/Beach_01";
    static constexpr const char* ComprehensivePackage =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Comprehensive/Comprehensive_";
    static constexpr const char* ComprehensiveModularizedPackage =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/ComprehensiveModularized/ComprehensiveModularized_";
    static constexpr const char* LessonGeneralPackage = "Assets/QLAssets/ResourcesAddressable/Lesson/Background/Beach_01.prefab";
    static constexpr const char* Phase3Package =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/LessonModularized/General/LessonModularizedSector.prefab";
    static constexpr const char* InIpaAnimals[] = {"Tobrik", "Nubo", "NuboCrawl", "Kesh"};
    static constexpr MiniGameType InIpaMiniGames[] = {MiniGameType::Caterpillar, MiniGameType::IceCream};

    static bool IsLessonAssetsInIpa(int lessonId);
    static bool IsMiniGameInIPA(MiniGameType type);
    static engine::Task<bool> CanUseAnimal(std::string animalName);
    // "Lesson/Animals/" + the name; forceLite has no effect.
    // Empty when the name is not one part of an address (LessonAssetsPathUtil::IsAddressSegment).
    static std::string GetAnimalPackagePath(const std::string& animalName, bool forceLite = false);
    // The address that stands for the downloadable animal pack: "Lesson/Animals/Vandel".
    static std::string AnimalPackage();
    static std::string GetMiniGamePackage(MiniGameType type);
    // The downloadable mini-games of the selection list, built once per process.
    static const std::vector<std::string>& GetMiniGamesInSamePackage();

    static std::string GetLessonAddressablePath(int lessonId);
    static std::vector<std::string> GetLessonRequiredPackages(int lessonId);
    static std::vector<std::string> GetLessonsInSamePackage(const LessonConfigs& record, LessonPhase phase);
    static std::vector<std::string> GetAssetsInSamePackage(const LessonConfigs& record);
    static std::vector<std::string> GetChapterRequiredPackages(int chapter);
    static std::vector<std::string> GetGeneralRequiredPackage();
    static std::vector<std::string> GetMiniGameRequiredPackages(MiniGameType type, bool ignoreLesson);
    // The daily practice runs the egg-shooting game.
    static std::vector<std::string> GetPractiseRequiredPackages();
    // Every pack, for the QA panel's full download.
    static std::vector<std::string> GetAllPackages();

    static bool CheckWholePackage();
    // Only while test mode is on; otherwise the switch stays on.
    static void ToggleCheckWholePackage(bool checkWhole);
};

}  // namespace TB::QL::Common
