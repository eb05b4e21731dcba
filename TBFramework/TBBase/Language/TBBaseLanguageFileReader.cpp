#include "TBFramework/TBBase/Language/TBBaseLanguageFileReader.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Tasks/TBBaseTask.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/core/TextAsset.h"
#include "engine/threading/WorkerPool.h"

namespace TB::Base {
namespace {

using TextLoad = engine::Task<std::shared_ptr<engine::TextAsset>>;

// The four files, in the order the tables are built from them.
enum FileIndex { MainPlatformSpecific = 0, Main = 1, CustomPlatformSpecific = 2, Custom = 3, FileCount = 4 };

// One module reading's parse: the worker owns everything here until the parse has ended; the
// reply then sets `done` on the main thread (the main-thread queue orders the hand-over), and
// the routine reads the results only after seeing it set.
struct ParseJob {
    std::string moduleKey;
    std::array<std::string, FileCount> paths;
    std::array<std::shared_ptr<const engine::TextAsset>, FileCount> files;  // null: missing, read as empty
    TBBaseLanguageTables tables;
    std::vector<std::string> problems;
    bool done = false;  // main thread only
};

void ParseInto(ParseJob& job, int file, TBBaseLanguageFileParser::Table& table) {
    std::vector<TBBaseLanguageFileParser::Problem> problems;
    if (!job.files[file]) return;
    TBBaseLanguageFileParser::Parse(job.files[file]->text(), table, problems);
    for (const auto& problem : problems) {
        job.problems.push_back("Module " + job.moduleKey + ", file " + job.paths[file] + ", line " +
                               std::to_string(problem.line) + ": " + problem.message);
    }
}

// Platform-specific entries win; the general file fills in the keys they lack.
void BuildTable(ParseJob& job, int platformFile, int generalFile, TBBaseLanguageFileParser::Table& table) {
    ParseInto(job, platformFile, table);
    TBBaseLanguageFileParser::Table general;
    ParseInto(job, generalFile, general);
    if (table.empty()) {
        table = std::move(general);
        return;
    }
    for (auto& [key, text] : general) table.try_emplace(key, std::move(text));
}

void RunParseJob(ParseJob& job) {
    try {
        BuildTable(job, MainPlatformSpecific, Main, job.tables.main);
        BuildTable(job, CustomPlatformSpecific, Custom, job.tables.custom);
    } catch (const std::exception& error) {
        job.problems.push_back("Module " + job.moduleKey + ": the language files could not be parsed: " + error.what());
    }
}

// Resources are addressed without their extension.
std::string ResourcePath(const std::string& file) {
    constexpr std::string_view extension = TBBaseLanguageFileReader::LanguageFileExtension;
    return file.ends_with(extension) ? file.substr(0, file.size() - extension.size()) : file;
}

std::string BuildPlatform() {
    return TBBase::RuntimeCoreDataIfAny().buildInformationData.platform;
}

}  // namespace

TBBaseLanguageFileReader::TBBaseLanguageFileReader() = default;
TBBaseLanguageFileReader::~TBBaseLanguageFileReader() = default;

TBBaseLanguageFileReader::LanguageFilePaths TBBaseLanguageFileReader::GetLanguageFilePaths(
    const std::string& moduleKey, TBBaseLanguage language, const std::string& platform) {
    const std::string file = std::string(ToString(language)) + LanguageFileExtension;
    const std::string main = moduleKey + "/" + LanguageFileDirectory;
    const std::string custom = moduleKey + "/" + LanguageFileCustomDirectory;
    const std::string platformFolder = std::string(LanguageFilePlatformSpecificDirectory) + "/" + platform + "/";
    LanguageFilePaths paths;
    paths.main = main + file;
    paths.custom = custom + file;
    // Without a platform name the path would point into the platform folder itself.
    if (!platform.empty()) {
        paths.mainPlatformSpecific = main + platformFolder + file;
        paths.customPlatformSpecific = custom + platformFolder + file;
    }
    return paths;
}

void TBBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, TBBaseLanguage language,
                                                Completion completion) {
    const int readId = _nextReadId++;
    auto paths = GetLanguageFilePaths(moduleKey, language, BuildPlatform());
    auto task = std::make_shared<TBBaseTask>(
        ReadRoutine(moduleKey, language, std::move(paths), readId, std::move(completion)), true);
    readTasksLookup[moduleKey] = ReadRecord{readId, std::move(task)};
}

bool TBBaseLanguageFileReader::IsReading(const std::string& moduleKey) const {
    return readTasksLookup.find(moduleKey) != readTasksLookup.end();
}

engine::Routine TBBaseLanguageFileReader::ReadRoutine(std::string moduleKey, TBBaseLanguage language,
                                                      LanguageFilePaths paths, int readId, Completion completion) {
    std::array<std::string, FileCount> files;
    files[MainPlatformSpecific] = paths.mainPlatformSpecific;
    files[Main] = paths.main;
    files[CustomPlatformSpecific] = paths.customPlatformSpecific;
    files[Custom] = paths.custom;

    // All four loads at once; a file without a path counts as missing.
    std::array<TextLoad, FileCount> loads;
    for (int i = 0; i < FileCount; ++i) {
        loads[i] = files[i].empty() ? TextLoad::FromResult(std::shared_ptr<engine::TextAsset>())
                                    : engine::Resources::LoadTextAsync(ResourcePath(files[i]));
    }
    auto allLoaded = [&loads] {
        for (const auto& load : loads) {
            if (!load.IsCompleted()) return false;
        }
        return true;
    };
    while (!allLoaded()) co_await engine::NextFrame();
    auto asset = [&loads](int i) { return loads[i].IsCompletedSuccessfully() ? loads[i].Result() : nullptr; };

    std::optional<TBBaseLanguageTables> tables;
    if (asset(Main)) {
        auto job = std::make_shared<ParseJob>();
        job->moduleKey = moduleKey;
        job->paths = files;
        for (int i = 0; i < FileCount; ++i) job->files[i] = asset(i);
        // Parsed on a worker; the reply marks it done on the main thread. The job is shared, so
        // a routine torn down early leaves nothing behind that the worker still touches.
        if (!engine::WorkerPool::Shared().PostAndReply([job] { RunParseJob(*job); }, [job] { job->done = true; })) {
            // Without a worker the texts are still read, here, rather than never.
            RunParseJob(*job);
            job->done = true;
        }
        while (!job->done) co_await engine::NextFrame();
        for (const auto& problem : job->problems) TBLogger::LogError(ClassName, problem);
        tables = std::move(job->tables);
    }

    auto record = readTasksLookup.find(moduleKey);
    if (record != readTasksLookup.end() && record->second.readId == readId) readTasksLookup.erase(record);
    if (completion) completion(moduleKey, language, std::move(tables));
}

}  // namespace TB::Base
