#include "app/data/SaveDataManager.h"

#include <filesystem>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "app/data/SaveDataParser.h"
#include "app/shell/DataStorage.h"
#include "app/shell/QLDateTime.h"
#include "app/shell/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL::DataManagement {
namespace {

namespace fs = std::filesystem;

constexpr const char* LogHeader = "SaveDataManager";

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Log) { QLLogger::Log(LogHeader, text, type); }

// Files that could be neither read nor moved aside: writing over them could destroy a child's
// data, so they are left as they are until a later load reads them.
std::set<std::string>& BlockedPaths() {
    static std::set<std::string> paths;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::SaveDataManager", [] { paths.clear(); });
    return paths;
}

std::string DateSuffix(std::string_view kind) {
    using namespace std::chrono;
    const LocalDateTime now = QLDateTime::Now();
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(now - day)};
    return fmt::format(".{}-{:04}{:02}{:02}-{:02}{:02}{:02}", kind, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

// Moves the file out of the way under a dated name; when that fails the file stays and is
// protected from the next save.
void KeepAside(const std::string& path, std::string_view kind, std::string_view why, QLLogger::Type type) {
    fs::path kept;
    std::string error;
    if (engine::AtomicFile::KeepAside(path, DateSuffix(kind), &kept, &error)) {
        Log(fmt::format("{} {}; it is kept as {}.", path, why, kept.filename().string()), type);
        return;
    }
    BlockedPaths().insert(path);
    Log(fmt::format("{} {}, and it could not be moved aside ({}); it is left as it is and will not be written over.",
                    path, why, error),
        QLLogger::Type::Error);
}

}  // namespace

bool SaveDataManager::IsValidKidId(std::string_view kidId) {
    if (kidId.size() > 20) return false;
    std::size_t start = !kidId.empty() && kidId.front() == '-' ? 1 : 0;
    if (start == 1 && kidId.size() == 1) return false;
    for (std::size_t i = start; i < kidId.size(); ++i) {
        if (kidId[i] < '0' || kidId[i] > '9') return false;
    }
    return true;
}

std::string SaveDataManager::GetDataPath(const std::string& kidId) {
    return engine::Application::persistentDataPath() + "/SaveData" + kidId + ".json";
}

bool SaveDataManager::Save(SaveData& data) {
    if (!IsValidKidId(data.KidID)) {
        Log("Save refused: the child id is not a decimal number.", QLLogger::Type::Error);
        return false;
    }
    Log("Save " + data.KidID);
    const std::string path = GetDataPath(data.KidID);
    if (BlockedPaths().contains(path)) {
        Log(path + " could not be read and is kept as it is: this save is not written.", QLLogger::Type::Error);
        return false;
    }
    data.OnBeforeSerialize();
    return DataStorage::StoreObjectToFile(data, path, false);
}

bool SaveDataManager::Load(const std::string& kidId, std::optional<SaveData>& data) {
    data.reset();
    if (!IsValidKidId(kidId)) {
        Log("Load refused: the child id is not a decimal number.", QLLogger::Type::Error);
        return false;
    }
    return LoadSaveData(GetDataPath(kidId), data);
}

bool SaveDataManager::LoadSaveData(const std::string& path, std::optional<SaveData>& data) {
    data.reset();
    std::string log = "Load save data for " + path + ": ";
    std::string content;
    bool isError = false;
    bool unusable = false;
    try {
        std::error_code exists;
        if (fs::exists(fs::symlink_status(path, exists))) {
            std::string text;
            std::string readError;
            std::error_code code;
            if (!engine::AtomicFile::Read(path, text, &readError, &code)) {
                isError = true;
                if (code == std::errc::is_a_directory) {
                    log += "\nit is not a file.";
                    unusable = true;
                } else {
                    // The file may be sound: it is neither moved nor written over.
                    log += "\n" + readError;
                    BlockedPaths().insert(path);
                }
            } else {
                content = "\n" + text;
                std::optional<SaveData> record;
                if (DataStorage::LoadObjectFromString(SaveDataParser().ParseData(std::move(text)), record)) {
                    record->OnAfterDeserialize();
                    data = std::move(record);
                    BlockedPaths().erase(path);
                } else {
                    log += "\nError during converting.";
                    isError = true;
                    unusable = true;
                }
            }
        } else {
            log += "\ntarget file does not exist.";
            BlockedPaths().erase(path);
        }
    } catch (const std::exception& exception) {
        log += "\nCan't load " + path + ". Exception is : " + exception.what();
        isError = true;
        unusable = true;
    }
    // An unreadable file's content stays out of the log: it is the child's data, and the file
    // itself is kept.
    if (isError) {
        Log(log, QLLogger::Type::Error);
    } else {
        Log(log + content);
    }
    if (unusable) KeepAside(path, "corrupt", "cannot be read as a save file", QLLogger::Type::Error);
    return data.has_value();
}

void SaveDataManager::TryChangeSaveData(const std::string& fromKidId, const std::string& toKidId) {
    std::optional<SaveData> data;
    if (!Load(fromKidId, data)) return;
    if (!IsValidKidId(toKidId)) {
        Log("Moving save data refused: the child id is not a decimal number.", QLLogger::Type::Error);
        return;
    }
    data->KidID = toKidId;
    const std::string target = GetDataPath(toKidId);
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error))) {
        KeepAside(target, "replaced", "is replaced by the save data of child \"" + fromKidId + "\"", QLLogger::Type::Log);
    }
    if (Save(*data)) DeleteData(fromKidId);
}

void SaveDataManager::DeleteData(const std::string& kidId) {
    Log("Delete SaveData" + kidId + ".");
    if (!IsValidKidId(kidId)) return;
    const std::string path = GetDataPath(kidId);
    DataStorage::DeleteFile(path);
    BlockedPaths().erase(path);
}

}  // namespace TB::QL::DataManagement
