#include "app/data/SaveDataManager.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "app/data/ParserBase.h"
#include "app/data/SaveDataParser.h"
#include "app/shell/DataStorage.h"
#include "app/shell/QLDateTime.h"
#include "app/shell/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/JsonScan.h"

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

// What a file held when this process last wrote or read it, so a save that would write the
// same bytes again (a pause with nothing changed) leaves the file alone. The file's identity,
// size and change time must match too: a file changed or removed by anyone else is written.
struct KnownFile {
    std::string text;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec changed {};
};

std::map<std::string, KnownFile>& KnownFiles() {
    static std::map<std::string, KnownFile> files;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::SaveDataManager.KnownFiles",
                                                [] { files.clear(); });
    return files;
}

bool Stat(const std::string& path, KnownFile& file) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.size = info.st_size;
    file.changed = info.st_ctim;
    return true;
}

void Remember(const std::string& path, std::string text) {
    KnownFile file;
    if (!Stat(path, file)) {
        KnownFiles().erase(path);
        return;
    }
    file.text = std::move(text);
    KnownFiles()[path] = std::move(file);
}

bool HoldsAlready(const std::string& path, std::string_view text) {
    const auto it = KnownFiles().find(path);
    if (it == KnownFiles().end() || it->second.text != text) return false;
    KnownFile now;
    const auto& known = it->second;
    return Stat(path, now) && now.device == known.device && now.inode == known.inode && now.size == known.size &&
           now.changed.tv_sec == known.changed.tv_sec && now.changed.tv_nsec == known.changed.tv_nsec;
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
    KnownFiles().erase(path);
    if (engine::AtomicFile::KeepAside(path, DateSuffix(kind), &kept, &error)) {
        Log(fmt::format("{} {}; it is kept as {}.", path, why, kept.filename().string()), type);
        return;
    }
    BlockedPaths().insert(path);
    Log(fmt::format("{} {}, and it could not be moved aside ({}); it is left as it is and will not be written over.",
                    path, why, error),
        QLLogger::Type::Error);
}

// Older files name their daily tasks, and the migration turns the names into quoted numbers
// (["1","4"]), which a list of numbers does not take: those two lists are read here, so they
// travel on unchanged.
void ReadQuotedDailyTasks(std::string_view text, SaveData& record) {
    if (ParserBase::Find(text, R"("OldDailyTask":[")") == std::string_view::npos &&
        ParserBase::Find(text, R"("OldLockedDailyTask":[")") == std::string_view::npos) {
        return;
    }
    std::string daily;
    std::string locked;
    engine::JsonScan::ScanObjectMembers(text, [&](const std::string& key) -> std::string* {
        if (key == "OldDailyTask") return &daily;
        if (key == "OldLockedDailyTask") return &locked;
        return nullptr;
    });
    auto read = [](const std::string& list, std::optional<std::vector<int32_t>>& into) {
        engine::JsonDocument document;
        if (list.empty() || !engine::Json::TryParseDocument(list, document) || !document.is_array()) return;
        std::vector<int32_t> values;
        for (const auto& element : document) {
            int32_t value = 0;
            const std::string number = element.is_string() ? element.get<std::string>() : element.dump();
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error == std::errc() && end == number.data() + number.size()) values.push_back(value);
        }
        into = std::move(values);
    };
    read(daily, record.OldDailyTask);
    read(locked, record.OldLockedDailyTask);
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
    std::string text = engine::Json::ToJson(data);
    if (HoldsAlready(path, text)) return true;
    if (!DataStorage::WriteText(text, path)) return false;
    Remember(path, std::move(text));
    return true;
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
                if (engine::AtomicFile::IsUnusable(code)) {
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
                const std::string current = SaveDataParser().ParseData(text);
                if (DataStorage::LoadObjectFromString(current, record)) {
                    ReadQuotedDailyTasks(current, *record);
                    record->OnAfterDeserialize();
                    data = std::move(record);
                    BlockedPaths().erase(path);
                    Remember(path, std::move(text));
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
    KnownFiles().erase(path);
}

}  // namespace TB::QL::DataManagement
