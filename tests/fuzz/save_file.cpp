// A child's save file and its migrations: any file either loads, whole or in part, and then
// saves to a text that loads back to itself and whole, or is kept aside byte for byte and the
// child starts anew, never left where the next save would write over it. A file read in part
// stays where it is, with one copy of it kept beside it byte for byte. The report-date
// migration's one-pass form makes what replacing each report wherever it occurs makes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


#include "FuzzSupport.h"
#include "app/data/ParserV1.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/UserDataConverter.h"
#include "app/core/QLLogger.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace {

namespace fs = std::filesystem;
using namespace TB::QL::DataManagement;
using quillora::fuzz::Require;
using TB::QL::GameManagement::Service::UserDataConverter;

using quillora::fuzz::FileText;

// The save files' folder: in memory, since every save syncs its file and folder.
const fs::path& DataFolder() { return quillora::fuzz::InMemoryFolder(); }

// A world on a small catalogue. It is made anew now and then, so the app logger's waiting lines
// and the session log stay small however long the run.
engine::Runtime* World() {
    static engine::Runtime* runtime = nullptr;
    static int runs = 0;
    if (runtime != nullptr && ++runs % 256 != 0) return runtime;
    delete runtime;
    engine::StaticState::ResetAll();
    const auto& folder = quillora::fuzz::ScratchFolder();
    fs::create_directories(folder / "content" / "Resources" / "Lesson");
    std::ofstream(folder / "content" / "Resources" / "Lesson" / "LessonConfigs.json")
        << R"({"lessonConfigs":[{"ID":1,"MyLessonInfo":{"MyLessonType":0,"CharacterIDArray":[1,2]},"LessonTasks":[{"Type":1}]},)"
           R"({"ID":2,"MyLessonInfo":{"MyLessonType":1,"CharacterIDArray":[1,2]}},)"
           R"({"ID":3,"MyLessonInfo":{"MyLessonType":0,"CharacterIDArray":[3]},"LessonTasks":[{"Type":0},{"Type":3}]}]})";
    engine::RuntimeOptions options;
    options.contentPath = folder / "content";
    options.dataPath = DataFolder();
    runtime = new engine::Runtime(options);
    // Decided off: no lines wait in its queue.
    TB::QL::QLLogger::Initialize();
    return runtime;
}

std::vector<fs::path> Copies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("SaveData7.json.corrupt-")) copies.push_back(entry.path());
    }
    return copies;
}

// The copies kept beside the file; each must be the file as it was.
std::size_t KeptCopies(const fs::path& folder, std::string_view text) {
    const auto copies = Copies(folder);
    for (const auto& copy : copies) Require(FileText(copy) == text, "the file kept aside is the file as it was");
    return copies.size();
}

// Texts holding what every load migrates again (a file is written at version 1): a task name or
// the old score object as a text of its own changes on each load, as the migration rules say.
bool MigratesAgain(const std::string& text) {
    for (const char* name : {R"("LessonReview")", R"("MainLesson")", R"("PracticeAfterLesson")", R"("FreeMiniGame")",
                             R"("GradeRead")", R"("Challenge")", R"("None")", R"("MiniGameScoreDictionary)"}) {
        if (text.find(name) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World();
    const auto text = quillora::fuzz::Text(data, size);
    const fs::path& folder = DataFolder();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const fs::path file = folder / "SaveData7.json";
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

    std::optional<SaveData> record;
    if (!SaveDataManager::Load("7", record)) {
        Require(!fs::exists(file), "an unreadable file does not stay where the next save writes");
        Require(KeptCopies(folder, text) == 1, "an unreadable file is kept aside once");
        record.emplace();
    } else {
        Require(FileText(file) == text, "a file that loads stays as it is until the next save");
        Require(KeptCopies(folder, text) <= 1, "a file read in part is copied aside once at most");
        Require(record->ProgressLessonID >= 0, "a loaded record has a progress lesson");
        std::optional<SaveData> again;
        Require(SaveDataManager::Load("7", again), "a file that loaded loads again");
        Require(KeptCopies(folder, text) <= 1, "loading the same file again copies nothing more");
    }
    const std::size_t keptBeforeSave = KeptCopies(folder, text);
    record->MergeWithDefaultData();
    UserDataConverter().ApplyDataToRuntimeData(*record);
    auto save = UserDataConverter().CreateDataFromRuntimeData("7");
    Require(save && SaveDataManager::Save(*save), "the live data saves");
    const std::string saved = FileText(file);

    std::optional<SaveData> again;
    Require(SaveDataManager::Load("7", again), "a saved file loads");
    Require(MigratesAgain(saved) || Copies(folder).size() == keptBeforeSave, "a saved file reads whole");
    again->MergeWithDefaultData();
    UserDataConverter().ApplyDataToRuntimeData(*again);
    auto resave = UserDataConverter().CreateDataFromRuntimeData("7");
    Require(resave && SaveDataManager::Save(*resave), "the reloaded data saves");
    Require(MigratesAgain(saved) || FileText(file) == saved, "a saved file loads back to itself");

    const std::string input(text);
    Require(ParserV1::AddGeneratedDates(input) == ParserV1::AddGeneratedDatesOneByOne(input),
            "the one-pass report migration matches the rule");
    RuntimeDataManager::StorageData = nullptr;
    return 0;
}
