/*
 * Turns a lesson request into the ordered sectors to run, each with a path or a scene reference
 * and the character IDs it gets. The request comes from a pending review character, the scene's
 * tester or the catalogue. Whichever it is supplies a lesson type, an index and the sector list;
 * the catalogue record of that type and index then gives the flow its first-time flag and, except
 * for practice, its ID. The sector builders look at the lesson type before the phase and share the
 * path helpers at the end.
 */
#include "app/lesson/LessonFlowDataCreator.h"

#include <algorithm>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/lesson/LessonTester.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {

namespace {

using DataManagement::RuntimeDataManager;

// Phase2 templates hold five characters; a review array has at least these slots.
constexpr std::size_t Phase2ReviewSlots = 5;

std::string TypeIndex(LessonType lessonType, int lessonIndex) {
    return engine::Format("{0}_{1}", ToString(lessonType), lessonIndex);
}

std::string PracticeIndex(int lessonIndex) { return engine::Format("Practice_{0}", lessonIndex); }

SectorLoadData Entry(std::string path, std::vector<int32_t> characters) {
    SectorLoadData entry;
    entry.Path = std::move(path);
    entry.CharacterArray = std::move(characters);
    return entry;
}

// Drops repeats and keeps the order of first appearance: {7, 3, 7} becomes {7, 3}.
std::vector<int32_t> DistinctCharacters(const std::vector<int32_t>& characters) {
    std::vector<int32_t> distinct;
    for (const int32_t id : characters)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    return distinct;
}

}  // namespace

// A pending review character wins over the tester, and the tester over the catalogue. Outside an
// editor test no tester is looked for, so only the review and the catalogue remain.
LessonFlowData LessonFlowDataCreator::DecideLessonFlowData(int currentLessonId, bool isInEditorTest) {
    LessonFlowData flow;
    int requestedLessonId = currentLessonId;
    LessonTester* tester = isInEditorTest ? engine::GameObject::FindObjectOfType<LessonTester>(true) : nullptr;
    if (isInEditorTest && !tester && !RuntimeDataManager::ReviewCharacterID) {
        engine::Debug::LogWarning("LessonFlowDataCreator: no LessonTester in the scene; the catalogue's lesson " +
                                  std::to_string(currentLessonId) + " runs");
    }
    if (RuntimeDataManager::ReviewCharacterID) {
        const int characterId = *RuntimeDataManager::ReviewCharacterID;
        LessonConfigs configs;
        LessonPhaseConfigs phase;
        if (!LessonConfigsContainer::GetConfigsByCharacterId(characterId, configs, phase)) {
            engine::Debug::LogWarning("LessonFlowDataCreator: no main lesson teaches the review character " +
                                      std::to_string(characterId));
        }
        flow.LessonType = configs.MyLessonInfo.MyLessonType;
        flow.LessonIndex = configs.MyLessonInfo.LessonIndex;
        flow.SectorDataList.push_back(GetCharacterReviewSectorData(configs.MyLessonInfo, phase.Phase, characterId));
        // The request is used up here, so the next call does not build the same review again.
        RuntimeDataManager::ReviewCharacterID.reset();
        flow.Type = SectorLoadType::CharacterReview;
    } else if (tester) {
        // Remembered for the end of the method, where a practice lesson reports this ID.
        requestedLessonId = tester->LessonId;
        // Finding the scene's sectors names the lesson after them, so type and index are read after.
        flow.SectorDataList = GetTesterLessonSectorData(*tester);
        flow.LessonType = tester->LessonType;
        flow.LessonIndex = tester->LessonIndex;
        flow.Type = tester->IsReferenceMode() ? SectorLoadType::Reference : SectorLoadType::Path;
    } else {
        LessonInfo info;
        LessonConfigsContainer::GetLessonInfo(currentLessonId, info);
        flow.LessonType = info.MyLessonType;
        flow.LessonIndex = info.LessonIndex;
        flow.SectorDataList = GetNormalLessonSectorData(currentLessonId, std::nullopt);
        flow.Type = SectorLoadType::Path;
    }
    // Looked up by type and index, because a review or a tester names its lesson that way and not
    // by the ID passed in.
    LessonConfigs record;
    const bool known = LessonConfigsContainer::GetLessonConfigs(flow.LessonType, flow.LessonIndex, record);
    // A lesson the catalogue does not know is not a first time.
    flow.IsFirstTime = known && !RuntimeDataManager::IsLessonLearned(record.ID);
    // A practice lesson keeps the ID that was asked for, the tester's own in a tester run; other
    // types take the ID of their record.
    flow.LessonId = flow.LessonType == LessonType::Practice ? requestedLessonId : record.ID;
    return flow;
}

// Builds the sectors of a catalogue lesson. The sector numbers, when given, pick sectors only for
// lessons laid out one sector per character in the last branches; comprehensive, challenge,
// practice, phase 2 and phase 3 lessons ignore them.
std::vector<SectorLoadData> LessonFlowDataCreator::GetNormalLessonSectorData(
    int lessonId, const std::optional<std::vector<int>>& sectorNumbers) {
    LessonPhase phase;
    LessonConfigsContainer::GetLessonPhase(lessonId, phase);
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(lessonId, info);
    const LessonType type = info.MyLessonType;
    const auto& characters = info.CharacterIDArray;
    std::vector<SectorLoadData> entries;
    // Decided before the phase is looked at, since a comprehensive lesson has its own layout
    // whatever its phase.
    if (type == LessonType::Comprehensive) return GetComprehensiveLoadData(info.LessonIndex);
    // A challenge is one sector over all of its characters.
    if (type == LessonType::Challenge) return {Entry(LessonAssetsPathUtil::GetLessonSectorPath(type), characters)};
    if (type == LessonType::Practice) {
        const int ending = GetPracticeEndSectorIndex(info.LessonIndex);
        // Sector numbers start at 1 and include the ending. With an ending index of 5, sector 1 is
        // the intro, sectors 2 to 4 are games 1 to 3 and sector 5 is the ending.
        for (int n = 1; n <= ending; ++n) entries.push_back(GetPracticeLoadData(info, n));
    } else if (phase == LessonPhase::Phase2 || phase == LessonPhase::Phase3) {
        entries.push_back(Entry(phase == LessonPhase::Phase2 ? GetPhase2SectorPrefabPath(type, info.LessonIndex)
                                                             : GetPhase3SectorPrefabPath(type),
                                characters));
    } else if (sectorNumbers) {
        // Sectors and characters are paired by place in their lists, not by sector number: sectors
        // {3, 5} get the lesson's first and second characters.
        for (std::size_t j = 0; j < sectorNumbers->size(); ++j) {
            if (j >= characters.size()) {
                engine::Debug::LogWarning("LessonFlowDataCreator: lesson " + std::to_string(lessonId) + " has no character " +
                                          std::to_string(j + 1) + " for its test sector " +
                                          std::to_string((*sectorNumbers)[j]));
            }
            // A sector with no character left still gets an entry, with 0 in place of an ID.
            entries.push_back(Entry(GetPhase1SectorPrefabPath(type, info.LessonIndex, (*sectorNumbers)[j]),
                                    {j < characters.size() ? characters[j] : 0}));
        }
    } else {
        // One sector per character, in lesson order; paths count from 1 while the array counts
        // from 0.
        for (std::size_t i = 0; i < characters.size(); ++i)
            entries.push_back(
                Entry(GetPhase1SectorPrefabPath(type, info.LessonIndex, static_cast<int>(i) + 1), {characters[i]}));
    }
    return entries;
}

std::vector<SectorLoadData> LessonFlowDataCreator::GetComprehensiveLoadData(int lessonIndex) {
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(LessonType::Comprehensive, lessonIndex, info);
    std::vector<SectorLoadData> entries;
    // From this index on a lesson has two sectors, each given the whole character list; below it
    // there is one sector per character.
    if (lessonIndex >= ComprehensiveAdvanceStartIndex) {
        for (const int n : {1, 2})
            entries.push_back(Entry(GetPhase1SectorPrefabPath(LessonType::Comprehensive, lessonIndex, n),
                                    info.CharacterIDArray));
        return entries;
    }
    for (std::size_t i = 0; i < info.CharacterIDArray.size(); ++i)
        entries.push_back(Entry(GetPhase1SectorPrefabPath(LessonType::Comprehensive, lessonIndex, static_cast<int>(i) + 1),
                                {info.CharacterIDArray[i]}));
    return entries;
}

// Describes one practice sector by its number, counted from 1. Repeated characters are removed
// first, so a character listed twice does not come up more often in the games.
SectorLoadData LessonFlowDataCreator::GetPracticeLoadData(const LessonInfo& info, int sectorNumber) {
    const std::vector<int32_t> distinct = DistinctCharacters(info.CharacterIDArray);
    // The intro path holds no lesson index, so practice lessons share one intro.
    if (sectorNumber == 1) return Entry(PracticeIntroPath, distinct);
    const std::string practice = PracticeIndex(info.LessonIndex);
    // Tested before the game number is worked out, or the last sector would be taken for one more
    // game.
    if (sectorNumber == GetPracticeEndSectorIndex(info.LessonIndex))
        return Entry(std::string(LessonSectorPath) + "Practice/" + practice + "/Practice_Ending", distinct);
    const int game = sectorNumber - 1;
    std::vector<int32_t> group;
    // Without characters the group stays empty; the remainder below would otherwise divide by
    // zero.
    if (!distinct.empty()) {
        const auto m = static_cast<int>(distinct.size());
        // Games take consecutive fives and wrap round the list. With 7 characters, game 1 gets
        // places 0 to 4 and game 2 gets places 5, 6, 0, 1 and 2. With fewer than five characters,
        // some repeat within a game.
        for (int k = 0; k < 5; ++k) group.push_back(distinct[static_cast<std::size_t>((5 * (game - 1) + k) % m)]);
    }
    // Lesson index 4 and game 2 give Practice/Practice_4/Practice_4-2 below the sector path.
    return Entry(engine::Format("{0}Practice/{1}/{2}-{3}", LessonSectorPath, practice, practice, game), std::move(group));
}

// Builds the single sector that reviews one character, reusing the lesson's own sector where the
// layout allows. Sectors made for several characters get an array with only the reviewed place
// filled; the others get just the character.
SectorLoadData LessonFlowDataCreator::GetCharacterReviewSectorData(const LessonInfo& info, LessonPhase phase,
                                                                   int characterId) {
    const auto& characters = info.CharacterIDArray;
    // A character that is not in the list gets the list's size, one past the last place.
    const auto position = static_cast<std::size_t>(
        std::find(characters.begin(), characters.end(), characterId) - characters.begin());
    // Only the reviewed position holds a character; the others are 0.
    auto onlyReviewed = [&](std::size_t slots) {
        std::vector<int32_t> array(slots, 0);
        if (position < slots) array[position] = characterId;
        return array;
    };
    const LessonType type = info.MyLessonType;
    const int sectorNumber = static_cast<int>(position) + 1;
    SectorLoadData entry;
    if (type == LessonType::Comprehensive) {
        // An advanced lesson is reviewed in its first sector, with as many slots as the lesson has
        // characters; an earlier one in the sector that belongs to the character.
        entry = info.LessonIndex >= ComprehensiveAdvanceStartIndex
                    ? Entry(GetPhase1SectorPrefabPath(type, info.LessonIndex, 1), onlyReviewed(characters.size()))
                    : Entry(GetPhase1SectorPrefabPath(type, info.LessonIndex, sectorNumber), {characterId});
    } else if (phase == LessonPhase::Phase2) {
        // The sixth or a later character of the lesson gets slots up to its own, so its review
        // still reaches it.
        const std::size_t slots = position < characters.size() ? std::max(Phase2ReviewSlots, position + 1) : Phase2ReviewSlots;
        // Position 2 gives {0, 0, id, 0, 0}; position 6 gives seven slots with the character in
        // the last.
        entry = Entry(GetPhase2SectorPrefabPath(type, info.LessonIndex), onlyReviewed(slots));
    } else {
        // A phase 3 review uses the single-character sector instead of the lesson's own, which
        // takes the full list.
        entry = Entry(phase == LessonPhase::Phase3 ? LessonAssetsPathUtil::GetSingleCharacterModularizedSectorPath()
                                                   : GetPhase1SectorPrefabPath(type, info.LessonIndex, sectorNumber),
                      {characterId});
    }
    // This is the place within the lesson, not within CharacterArray: it can be 3 while the array
    // holds one character.
    entry.ReviewCharacterIndex = static_cast<int32_t>(position);
    return entry;
}

// Builds the sectors for the tester's mode. Sectors that stand in the scene are passed by
// reference, those of the catalogue by path; DoNothing leaves the list empty.
std::vector<SectorLoadData> LessonFlowDataCreator::GetTesterLessonSectorData(LessonTester& tester) {
    std::vector<SectorLoadData> entries;
    switch (tester.Mode) {
        case LessonTestMode::FindInstance:
            for (auto& found : tester.GetReferences()) {
                // The sector is already in the scene, so it is switched off here and waits for its
                // turn in the flow.
                found.Sector->gameObject()->SetActive(false);
                SectorLoadData entry;
                entry.Reference = found.Sector;
                entry.CharacterArray = std::move(found.Characters);
                entries.push_back(std::move(entry));
            }
            break;
        case LessonTestMode::CreateInstance: {
            LessonConfigs record;
            LessonConfigsContainer::GetLessonConfigs(tester.LessonType, tester.LessonIndex, record);
            // The tester names its lesson by type and index, while the normal builder wants an ID,
            // hence the record lookup above.
            entries = GetNormalLessonSectorData(record.ID, tester.GetTestSectorIndexArray());
            break;
        }
        case LessonTestMode::TeachingModule: {
            LessonInfo info;
            LessonConfigsContainer::GetLessonInfo(tester.LessonType, tester.LessonIndex, info);
            SectorLoadData entry;
            entry.Reference = tester.GetTeachingModuleTester();
            // The one module gets the full character list of the tester's lesson.
            entry.CharacterArray = info.CharacterIDArray;
            entries.push_back(std::move(entry));
            break;
        }
        case LessonTestMode::DoNothing: break;
    }
    return entries;
}

// Type and index make both the folder and the start of the file name: Comprehensive with index 2
// and sector 3 gives Comprehensive/Comprehensive_2/Comprehensive_2-3 below the sector path.
std::string LessonFlowDataCreator::GetPhase1SectorPrefabPath(LessonType lessonType, int lessonIndex, int sectorNumber) {
    const std::string typeIndex = TypeIndex(lessonType, lessonIndex);
    return engine::Format("{0}{1}/{2}/{3}-{4}", LessonSectorPath, ToString(lessonType), typeIndex, typeIndex, sectorNumber);
}

// Has no sector suffix, because a phase 2 lesson is a single sector holding its characters
// together.
std::string LessonFlowDataCreator::GetPhase2SectorPrefabPath(LessonType lessonType, int lessonIndex) {
    const std::string typeIndex = TypeIndex(lessonType, lessonIndex);
    return engine::Format("{0}{1}/{2}/{3}", LessonSectorPath, ToString(lessonType), typeIndex, typeIndex);
}

// Depends on the type alone, so phase 3 lessons of one type share a sector and differ only in
// their characters.
std::string LessonFlowDataCreator::GetPhase3SectorPrefabPath(LessonType lessonType) const {
    return LessonAssetsPathUtil::GetLessonSectorPath(lessonType);
}

// Gives the path of one sector without building the flow. The type and index are taken from the
// record found, not from the arguments.
std::string LessonFlowDataCreator::GetLessonSectorPrefabPath(LessonType lessonType, int lessonIndex, int sectorNumber) {
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(lessonType, lessonIndex, record);
    const LessonInfo& info = record.MyLessonInfo;
    // Answered before the phase is read, as practice sectors are told apart by number alone.
    if (info.MyLessonType == LessonType::Practice) return GetPracticeLoadData(info, sectorNumber).Path;
    LessonPhase phase;
    LessonConfigsContainer::GetLessonPhase(record.ID, phase);
    if (info.MyLessonType == LessonType::Comprehensive || phase == LessonPhase::Phase1)
        return GetPhase1SectorPrefabPath(info.MyLessonType, info.LessonIndex, sectorNumber);
    // The remaining lessons have one sector, so the sector number plays no part from here on.
    if (phase == LessonPhase::Phase2) return GetPhase2SectorPrefabPath(info.MyLessonType, info.LessonIndex);
    return GetPhase3SectorPrefabPath(info.MyLessonType);
}

}  // namespace TB::QL::Lesson
