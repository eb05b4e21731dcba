#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LearningDataFixture.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "engine/testing/FileText.h"

namespace TB::QL {

// A world with a small catalogue and a fixed clock (2024-03-10 13:05 UTC), for the child's
// progress records. The app logger prints (test mode on), so its lines can be asserted on.
//
// Chapter 1: 1 Lesson [1,2] (MainLesson, Review), 2 Practice [1,2], 3 Lesson [3,4] (Challenge,
// MainLesson, Practice, GradeReading), 4 Challenge [3,4], 5 Comprehensive [10001,5]
// (MainLesson); chapter 2: 6 Lesson [6,20001] (MainLesson), 7 Lesson [7] (MainLesson, Review).
class ProgressFixture : public LearningDataFixture {
protected:
    using TaskType = LessonConfigsTask::TaskType;

    static constexpr auto Now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) + std::chrono::hours(13) +
                                std::chrono::minutes(5);

    void SetUp() override {
        LearningDataFixture::SetUp();
        QLDateTime::SetDeviceClock([this] { return UtcDateTime(Now) + clockShift; });
        LessonConfigsContainer catalogue;
        auto add = [&](LessonType type, int index, std::vector<int> characters, int chapter,
                       std::vector<TaskType> tasks, std::vector<LessonConfigsAction> actions = {}) {
            std::vector<LessonConfigsTask> chain;
            for (auto task : tasks) chain.push_back({task, ""});
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, index, std::move(characters), "BGM_Lesson"},
                                                 std::move(actions), chapter, std::move(chain), 0);
        };
        add(LessonType::Lesson, 1, {1, 2}, 1, {TaskType::MainLesson, TaskType::Review},
            {{LessonConfigsAction::ActionType::UnlockMiniGame, "Caterpillar"}});
        add(LessonType::Practice, 1, {1, 2}, 1, {});
        add(LessonType::Lesson, 2, {3, 4}, 1,
            {TaskType::Challenge, TaskType::MainLesson, TaskType::Practice, TaskType::GradeReading});
        add(LessonType::Challenge, 1, {3, 4}, 1, {});
        add(LessonType::Comprehensive, 1, {10001, 5}, 1, {TaskType::MainLesson});
        add(LessonType::Lesson, 3, {6, 20001}, 2, {TaskType::MainLesson},
            {{LessonConfigsAction::ActionType::UnlockGradeRead, "1"}});
        add(LessonType::Lesson, 4, {7}, 2, {TaskType::MainLesson, TaskType::Review});
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 7, 1, 4}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        WriteResource("MiniGame/MiniGameConfigs.json", R"({"Datas":[]})");
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
    }

    // A new child's live data, as the converter makes it from a new save record.
    std::shared_ptr<DataManagement::StorageData> NewChild() {
        using namespace DataManagement;
        auto data = std::make_shared<StorageData>();
        data->Lesson = std::make_shared<LessonProgressData>(std::vector<LessonData>{}, std::vector<ChallengeData>{}, true);
        data->Report = std::make_shared<LessonReports>();
        data->Character = std::make_shared<CharactersData>();
        data->MiniGame = std::make_shared<MiniGameScoreMap>();
        data->GameSettings = std::make_shared<QLGameSettings>();
        data->GameSettings->RestoreDefaultData();
        data->CharacterCache = std::make_shared<LessonReportCharacterCache>();
        data->LessonTaskData = std::make_shared<StorageLessonTaskData>();
        data->UserPrefs = std::make_shared<UserPrefsData>();
        DataManagement::RuntimeDataManager::StorageData = data;
        return data;
    }

    // The local wall clock's timestamp of now, as lesson finish times are recorded.
    static int64_t LocalStamp(std::chrono::milliseconds shift = {}) {
        return (QLDateTime::Now() + shift).time_since_epoch().count();
    }

    static std::string ReadFile(const std::filesystem::path& path) { return engine::testing::FileText(path); }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    // Moves the device clock.
    std::chrono::milliseconds clockShift{0};
};

}  // namespace TB::QL
