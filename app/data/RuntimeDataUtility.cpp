/*
 * Merges, repairs and creates whole storage records. The merge and the repairs change the caller's
 * record in place and leave the detailed rules to CharactersData and LessonProgressData. The
 * creation path builds a full record, publishes it through RuntimeDataManager::StorageData,
 * gathers the lesson actions and then starts the permission module, the one object kept here
 * between calls.
 */
#include "app/data/RuntimeDataUtility.h"

#include <exception>
#include <memory>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/data/TimeFormatHelper.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::DataManagement {
namespace {

// The permission module made usable without the framework's module start; kept for the process.
std::unique_ptr<Permissions::TBPermissionHandler>& EditorPermissionHandler() {
    static std::unique_ptr<Permissions::TBPermissionHandler> handler;
    // Registered once, on the first call. The handler is declared first because the reset callback
    // uses it.
    static const engine::StaticStateReset reset("TB::QL::DataManagement::RuntimeDataUtility", [] { handler.reset(); });
    return handler;
}

}  // namespace

std::vector<int> RuntimeDataUtility::MergeStorageData(const StorageData& server, StorageData& local) {
    // With no server characters the local record stays untouched, so an empty answer does not
    // prove that both sides hold the same ids.
    if (!server.Character) return {};
    if (!local.Character) local.Character = std::make_shared<CharactersData>();
    return local.Character->UpdateCharactersData(*server.Character);
}

void RuntimeDataUtility::RestoreData(StorageData& data) {
    if (!data.Character) return;
    // Feeds the record's own learned list back through the update that MergeStorageData also uses,
    // so a change to that update's rules affects both.
    data.Character->UpdateCharactersData(data.Character->GetLearnedList());
}

bool RuntimeDataUtility::RestoreLessonDataBasedOnReportData(LessonProgressData& progress, const LessonReports& reports) {
    const int reportLesson = reports.GetLatestLessonReportID();
    const int learned = progress.GetLatestLearnedLessonID();
    // Equal ids count as up to date: with 5 learned and a latest report for 5, neither states nor
    // finish times are touched.
    if (learned >= reportLesson) return false;
    QLLogger::Log("RuntimeDataUtility", engine::Format("Lesson id {0} is lower than report id {1}, update lesson progress.",
                                                       learned, reportLesson));
    // Starts at 1 rather than after the latest learned lesson, so gaps below it are covered too:
    // with 3 learned and a report for 5, lessons 1 to 5 are all updated.
    for (int id = 1; id <= reportLesson; ++id) progress.UpdateLessonState(id, LessonData::Type::Practice, true);
    for (const auto& report : reports.lessonReports) {
        progress.UpdateLessonFinishTime(
            report.lessonId, TimeFormatHelper::ConvertTimeStampToDateTime(static_cast<double>(report.generatedDate), true));
    }
    return true;
}

int RuntimeDataUtility::CreateEditorModeRuntimeData(std::vector<LessonConfigsAction>& lessonActions) {
    try {
        auto data = std::make_shared<StorageData>();
        data->Character = std::make_shared<CharactersData>();
        for (int id = 1; id <= 10; ++id) data->Character->characterDatas.emplace_back(id, ProficiencyValue::LEARNED, false, 1);
        data->Lesson = std::make_shared<LessonProgressData>(
            std::vector<LessonData>{{1, LessonData::Type::Practice}, {2, LessonData::Type::Practice}},
            std::vector<ChallengeData>{}, false);
        data->MiniGame = std::make_shared<MiniGameScoreMap>();
        data->GameSettings = std::make_shared<QLGameSettings>();
        data->LessonTaskData = std::make_shared<StorageLessonTaskData>();
        data->Report = std::make_shared<LessonReports>();
        data->UserPrefs = std::make_shared<UserPrefsData>();
        data->CharacterCache = std::make_shared<LessonReportCharacterCache>();
        // Published before the tasks are derived. An exception from here on leaves the new record
        // in place, since the handler below only logs and rethrows.
        RuntimeDataManager::StorageData = data;
        data->LessonTaskData->ModifyTasksBasedOnLessonData(*data->Lesson);

        const int lessonCount = LessonConfigsContainer::GetAllLessonCount();
        for (int id = 1; id <= lessonCount; ++id) {
            LessonConfigs configs;
            // An id without configs adds no actions but still counts in the returned total.
            if (LessonConfigsContainer::GetLessonConfigs(id, configs)) {
                lessonActions.insert(lessonActions.end(), configs.SpecialActions.begin(), configs.SpecialActions.end());
            }
        }
        // The framework is not launched in this mode, so the permission module is started here.
        auto& handler = EditorPermissionHandler();
        // A repeated call replaces the earlier handler, which is destroyed once the new one is
        // constructed.
        handler = std::make_unique<Permissions::TBPermissionHandler>();
        handler->Initialize();
        handler->Launch();
        return lessonCount;
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string("RuntimeDataUtility: ") + exception.what());
        // Actions appended before the failure stay in the caller's list.
        throw;
    }
}

}  // namespace TB::QL::DataManagement
