#pragma once

#include <vector>

#include "app/data/LessonConfigs.h"

namespace TB::QL::DataManagement {

struct StorageData;
class LessonProgressData;
class LessonReports;

// Operations over whole storage records. Main thread only.
class RuntimeDataUtility {
public:
    // Merges the server's characters into the local record; answers the ids only the local side had.
    static std::vector<int> MergeStorageData(const StorageData& server, StorageData& local);
    // Keeps only the learned character records with legal ids.
    static void RestoreData(StorageData& data);
    // Raises the lesson progress to the latest report's lesson when it lags behind; true when it did.
    static bool RestoreLessonDataBasedOnReportData(LessonProgressData& progress, const LessonReports& reports);
    // Live data for running straight from a scene: ten learned characters and lessons 1 and 2
    // practised. Appends the lesson actions to the list and answers the catalogue's lesson count.
    static int CreateEditorModeRuntimeData(std::vector<LessonConfigsAction>& lessonActions);
};

}  // namespace TB::QL::DataManagement
