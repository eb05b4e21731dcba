/*
 * Answers which pack addresses must be present before some content can run, as lists of address
 * strings. The lesson, mini-game and practice queries first ask whether the content ships inside
 * the app, then gather shared packs (animal, background or Phase3 sector, mini-games) and the
 * addresses of the content itself. Two things outlive a call, both held by State(): the
 * whole-package switch, which decides how GetLessonRequiredPackages names the lesson part, and the
 * mini-game list, built on first use. The lists are not deduplicated, so a caller can meet the
 * same address twice.
 */
#include "app/shell/DownloadContents/RemotePackageHelper.h"

#include <algorithm>
#include <optional>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/MiniGameSelectScriptObject.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/shell/ShellLinks.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"

namespace TB::QL::Common {
namespace {

// The optional tells a list not built yet from one that was built and came out empty.
struct HelperState {
    bool checkWholePackage = true;
    std::optional<std::vector<std::string>> minigames;
};

// The reset callback assigns a fresh HelperState, which turns the switch back on and drops the
// mini-game list, so the next query builds it again.
HelperState& State() {
    static HelperState state;
    static const engine::StaticStateReset reset("TB::QL::Common::RemotePackageHelper", [] { state = HelperState{}; });
    return state;
}

// The representative address of each lesson id, in order.
std::vector<std::string> AddressesOf(const std::vector<int>& lessonIds) {
    std::vector<std::string> addresses;
    addresses.reserve(lessonIds.size());
    for (const int id : lessonIds) addresses.push_back(RemotePackageHelper::GetLessonAddressablePath(id));
    return addresses;
}

}  // namespace

bool RemotePackageHelper::IsLessonAssetsInIpa(int lessonId) {
    return std::ranges::find(InIpaLessonIdList, lessonId) != std::end(InIpaLessonIdList);
}

bool RemotePackageHelper::IsMiniGameInIPA(MiniGameType type) {
    return std::ranges::find(InIpaMiniGames, type) != std::end(InIpaMiniGames);
}

// The name is taken by value so that the coroutine owns its copy. It awaits nothing, and the
// comparison is by text and case-sensitive.
engine::Task<bool> RemotePackageHelper::CanUseAnimal(std::string animalName) {
    co_return std::ranges::find(InIpaAnimals, animalName) != std::end(InIpaAnimals);
}

std::string RemotePackageHelper::GetAnimalPackagePath(const std::string& animalName, bool) {
    return LessonAssetsPathUtil::IsAddressSegment(animalName) ? "Lesson/Animals/" + animalName : std::string();
}

// The animal of lesson cast value 3.
std::string RemotePackageHelper::AnimalPackage() { return GetAnimalPackagePath("Vandel"); }

// The address ends in the text ToString gives for the type, so changing that text changes which
// asset is asked for.
std::string RemotePackageHelper::GetMiniGamePackage(MiniGameType type) {
    return std::string("MiniGame/GamePrefabs/MiniGame_") + ToString(type);
}

// The reference points into State(), so it must not be kept across a state reset; the callers here
// copy the entries at once.
const std::vector<std::string>& RemotePackageHelper::GetMiniGamesInSamePackage() {
    auto& cached = State().minigames;
    if (!cached) {
        // The list is created before the loop, so a selection with nothing to download is cached
        // too and not walked again.
        cached.emplace();
        for (const MiniGameType type : MainHub::MiniGameSelectScriptObject::GetMinigameTypes())
            if (!IsMiniGameInIPA(type)) cached->push_back(GetMiniGamePackage(type));
    }
    return *cached;
}

// Phase3 lessons are represented by their config asset, the other phases by a sector prefab. The
// phase starts as Phase1, so a lookup that leaves it untouched ends on the prefab path.
std::string RemotePackageHelper::GetLessonAddressablePath(int lessonId) {
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(lessonId, record);
    LessonPhase phase = LessonPhase::Phase1;
    LessonConfigsContainer::GetLessonPhase(lessonId, phase);
    const auto& info = record.MyLessonInfo;
    if (phase == LessonPhase::Phase3) return LessonAssetsPathUtil::GetLessonConfigPath(info.MyLessonType, info.LessonIndex);
    return ShellLinks::LessonSectorPrefabPath(info.MyLessonType, info.LessonIndex, 2);
}

// Shared packs come first, then the lesson's own part. With the switch on, lesson 3 in Phase1
// needs nothing: it is in the app, and GetLessonsInSamePackage returns an empty list for it as
// well.
std::vector<std::string> RemotePackageHelper::GetLessonRequiredPackages(int lessonId) {
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(lessonId, record);
    LessonPhase phase = LessonPhase::Phase1;
    LessonConfigsContainer::GetLessonPhase(lessonId, phase);
    std::vector<std::string> packages;
    if (!IsLessonAssetsInIpa(lessonId)) {
        packages.push_back(AnimalPackage());
        packages.push_back(phase == LessonPhase::Phase3 ? Phase3Package : CommonPackage);
        const auto& minigames = GetMiniGamesInSamePackage();
        packages.insert(packages.end(), minigames.begin(), minigames.end());
    }
    // With the switch off, only the lesson itself is named instead of its whole group, and this
    // happens for lessons inside the app too. A practice or challenge lesson also brings in the
    // lesson with the id just before it.
    if (!State().checkWholePackage) {
        packages.push_back(GetLessonAddressablePath(lessonId));
        if (LessonTypes::IsPracticeOrChallengeLesson(record.MyLessonInfo.MyLessonType))
            packages.push_back(GetLessonAddressablePath(lessonId - 1));
        return packages;
    }
    const auto more = phase == LessonPhase::Phase3 ? GetAssetsInSamePackage(record) : GetLessonsInSamePackage(record, phase);
    packages.insert(packages.end(), more.begin(), more.end());
    return packages;
}

std::vector<std::string> RemotePackageHelper::GetLessonsInSamePackage(const LessonConfigs& record, LessonPhase phase) {
    if (IsLessonAssetsInIpa(record.ID) || phase == LessonPhase::Phase3) return {};
    // The last lesson id of the record's block of seven; its ids c - 1 and c - 4 are not named.
    const int c = 7 * ((record.ID + 6) / 7);
    std::vector<int> ids;
    // A Phase2 lesson names itself first, which covers the two ids left out below. Lesson 10 has c
    // = 14 and is c - 4, so the list is 10, 14, 12, 11, 9, 8; lesson 12 appears twice in its own
    // list.
    if (phase == LessonPhase::Phase2) ids.push_back(record.ID);
    for (const int id : {c, c - 2, c - 3, c - 5, c - 6}) ids.push_back(id);
    return AddressesOf(ids);
}

// Names the config asset of each lesson in the record's chapter, in the container's order, without
// checking which lessons ship in the app. An unknown chapter gives an empty list.
std::vector<std::string> RemotePackageHelper::GetAssetsInSamePackage(const LessonConfigs& record) {
    std::vector<std::string> addresses;
    const std::vector<LessonConfigs>* lessons = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(record.Chapter, lessons) || !lessons) return addresses;
    for (const auto& lesson : *lessons)
        addresses.push_back(LessonAssetsPathUtil::GetLessonConfigPath(lesson.MyLessonInfo.MyLessonType, lesson.MyLessonInfo.LessonIndex));
    return addresses;
}

// The prefixes end in an underscore, so the chapter number completes the folder name and is then
// repeated in the file name. Chapter 26 still gives "Comprehensive_26/Comprehensive_26-1.prefab",
// while 27 gives "ComprehensiveModularized_27/ComprehensiveModularizedConfigs_27.asset".
std::vector<std::string> RemotePackageHelper::GetChapterRequiredPackages(int chapter) {
    if (chapter > 26)
        return {engine::Format("{0}{1}/ComprehensiveModularizedConfigs_{2}.asset", ComprehensiveModularizedPackage, chapter, chapter)};
    return {engine::Format("{0}{1}/Comprehensive_{2}-1.prefab", ComprehensivePackage, chapter, chapter)};
}

std::vector<std::string> RemotePackageHelper::GetGeneralRequiredPackage() { return {LessonGeneralPackage}; }

// The type only decides whether anything is needed; the list itself is the same for each
// downloadable game. With ignoreLesson set, the current lesson is not looked up at all.
std::vector<std::string> RemotePackageHelper::GetMiniGameRequiredPackages(MiniGameType type, bool ignoreLesson) {
    if (IsMiniGameInIPA(type)) return {};
    if (!ignoreLesson && IsLessonAssetsInIpa(DataManagement::RuntimeDataManager::CurrentLessonID())) return {};
    std::vector<std::string> packages{AnimalPackage()};
    const auto& minigames = GetMiniGamesInSamePackage();
    packages.insert(packages.end(), minigames.begin(), minigames.end());
    return packages;
}

std::vector<std::string> RemotePackageHelper::GetPractiseRequiredPackages() {
    // Passing false keeps the lesson check, so the list is empty while the current lesson is one
    // of those inside the app.
    return GetMiniGameRequiredPackages(MiniGameType::ShootEgg, false);
}

std::vector<std::string> RemotePackageHelper::GetAllPackages() {
    std::vector<std::string> packages{CommonPackage, Phase3Package};
    for (const int chapter : LessonConfigsContainer::GetChapters()) {
        const std::vector<LessonConfigs>* lessons = nullptr;
        // A chapter with fewer than seven lessons has no seventh to stand for it: it is skipped.
        if (!LessonConfigsContainer::GetConfigsByChapter(chapter, lessons) || !lessons || lessons->size() < 7) continue;
        packages.push_back(GetLessonAddressablePath((*lessons)[6].ID));
    }
    // Named apart from the loop. By the arithmetic of GetLessonsInSamePackage, 73 lies in the
    // block ending at 77 and is its c - 4, an id that method does not name for the block.
    packages.push_back(GetLessonAddressablePath(73));
    packages.push_back(AnimalPackage());
    // One game's address is enough here, whereas GetMiniGameRequiredPackages lists all the
    // downloadable ones.
    packages.push_back(GetMiniGamePackage(MiniGameType::DancingMachine));
    return packages;
}

bool RemotePackageHelper::CheckWholePackage() { return State().checkWholePackage; }

void RemotePackageHelper::ToggleCheckWholePackage(bool checkWhole) {
    const auto* testMode = Base::TBBaseTestMode::Instance();
    // The condition groups as (testMode && enabled) ? checkWhole : true, so a call made with test
    // mode off also puts back a switch that was turned off earlier.
    State().checkWholePackage = testMode && testMode->IsEnabled() ? checkWhole : true;
}

}  // namespace TB::QL::Common
