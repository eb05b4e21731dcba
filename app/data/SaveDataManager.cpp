#include "app/data/SaveDataManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "app/data/FailedCharacterUploads.h"
#include "app/data/SaveDataParser.h"
#include "app/core/BackgroundFileWrites.h"
#include "app/core/DataStorage.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileRecovery.h"
#include "engine/text/JsonScan.h"
#include "engine/text/Utf.h"

namespace TB::QL::DataManagement {
namespace {

namespace fs = std::filesystem;

constexpr const char* LogHeader = "SaveDataManager";

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Log) { QLLogger::Log(LogHeader, text, type); }

// Files that could be neither read nor moved aside, and links that are neither followed nor
// replaced, each with why: writing over them could destroy a child's data, so they are left as
// they are until a later load reads them or nothing stands there any more.
std::map<std::string, std::string>& BlockedPaths() {
    static std::map<std::string, std::string> paths;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::SaveDataManager", [] { paths.clear(); });
    return paths;
}

// The text of each save this run could not write, by path: the newest data of that child, which
// a later save writes first and a load reads instead of the file.
std::map<std::string, std::string>& UnsavedTexts() {
    static std::map<std::string, std::string> texts;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::SaveDataManager.UnsavedTexts",
                                                [] { texts.clear(); });
    return texts;
}

// Why the latest save of each path failed; none once one has succeeded.
std::map<std::string, std::string>& SaveErrors() {
    static std::map<std::string, std::string> errors;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::SaveDataManager.SaveErrors",
                                                [] { errors.clear(); });
    return errors;
}

// The version this app writes, and the last one its migrations know.
constexpr int32_t WrittenParserVersion = 1;
int LatestParserVersion() {
    static const int latest = SaveDataParser().CurrentVersion();
    return latest;
}

// What a file held when this process last wrote or read it, so a save that would write the
// same bytes again (a pause with nothing changed) leaves the file alone. The file's identity,
// size and change time must match too: a file changed or removed by anyone else is written.
struct KnownFile {
    std::string text;
    // A copy of these bytes was kept aside when they were read in part.
    bool keptAside = false;
    // Read whole, or written and read back: the next save keeps it as the last good generation.
    bool good = false;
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

void Remember(const std::string& path, std::string text, bool keptAside, bool good) {
    KnownFile file;
    if (!Stat(path, file)) {
        KnownFiles().erase(path);
        return;
    }
    file.text = std::move(text);
    file.keptAside = keptAside;
    file.good = good;
    KnownFiles()[path] = std::move(file);
}

// The file's record when it still holds exactly these bytes from this process's last write or
// read; else null.
const KnownFile* Known(const std::string& path, std::string_view text) {
    const auto it = KnownFiles().find(path);
    if (it == KnownFiles().end() || it->second.text != text) return nullptr;
    KnownFile now;
    const auto& known = it->second;
    const bool same = Stat(path, now) && now.device == known.device && now.inode == known.inode &&
                      now.size == known.size && now.changed.tv_sec == known.changed.tv_sec &&
                      now.changed.tv_nsec == known.changed.tv_nsec;
    return same ? &known : nullptr;
}

bool HoldsAlready(const std::string& path, std::string_view text) { return Known(path, text) != nullptr; }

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
    BlockedPaths()[path] = "could not be read nor moved aside";
    Log(fmt::format("{} {}, and it could not be moved aside ({}); it is left as it is and will not be written over.",
                    path, why, error),
        QLLogger::Type::Error);
}

bool Under(const engine::JsonReadIssue& issue, std::string_view member) {
    return issue.path.starts_with(member) && (issue.path.size() == member.size() || issue.path[member.size()] == '[');
}

// Older files name their daily tasks, and the migration turns the names into quoted numbers
// (["1","4"]), which a list of numbers does not take: a list the reader could not take whole is
// read again here, quoted numbers included, and only what still does not read stays reported.
void ReadQuotedDailyTasks(std::string_view text, SaveData& record, std::vector<engine::JsonReadIssue>& issues) {
    const auto anyUnder = [&](std::string_view member) {
        return std::any_of(issues.begin(), issues.end(), [&](const auto& issue) { return Under(issue, member); });
    };
    const bool daily = anyUnder("OldDailyTask");
    const bool locked = anyUnder("OldLockedDailyTask");
    if (!daily && !locked) return;
    std::string dailyText;
    std::string lockedText;
    engine::JsonScan::ScanObjectMembers(text, [&](const std::string& key) -> std::string* {
        if (key == "OldDailyTask") return &dailyText;
        if (key == "OldLockedDailyTask") return &lockedText;
        return nullptr;
    });
    auto read = [&](const std::string& member, const std::string& list, std::optional<std::vector<int32_t>>& into) {
        engine::JsonDocument document;
        if (list.empty() || !engine::Json::TryParseDocument(list, document) || !document.is_array()) return;
        // A member's issues stand together, in element order.
        const auto under = [&](const auto& issue) { return Under(issue, member); };
        const auto first = std::find_if(issues.begin(), issues.end(), under);
        const auto at = issues.erase(first, std::find_if_not(first, issues.end(), under));
        std::vector<engine::JsonReadIssue> lost;
        std::vector<int32_t> values;
        for (std::size_t i = 0; i < document.size(); ++i) {
            const auto& element = document[i];
            std::int64_t value = 0;
            bool fits = engine::detail::ReadJsonSigned(element, INT32_MIN, INT32_MAX, value);
            if (!fits && element.is_string()) {
                const auto& number = element.get_ref<const std::string&>();
                int32_t parsed = 0;
                const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
                fits = error == std::errc() && end == number.data() + number.size();
                value = parsed;
            }
            if (fits) {
                values.push_back(static_cast<int32_t>(value));
            } else {
                lost.push_back({fmt::format("{}[{}]", member, i), {}, true});
            }
        }
        into = std::move(values);
        issues.insert(at, lost.begin(), lost.end());
    };
    if (daily) read("OldDailyTask", dailyText, record.OldDailyTask);
    if (locked) read("OldLockedDailyTask", lockedText, record.OldLockedDailyTask);
}

// How many entries of the two score lists pair up as written: those before the first entry a
// read lost from either.
std::size_t PairedScoreEntries(const std::vector<engine::JsonReadIssue>& issues) {
    std::size_t paired = static_cast<std::size_t>(-1);
    for (const auto& issue : issues) {
        for (std::string_view member : {"_miniGameTypes", "_miniGameScores"}) {
            if (!Under(issue, member)) continue;
            // "_miniGameScores[3]"; the list itself, unread, pairs nothing.
            std::size_t index = 0;
            if (issue.path.size() > member.size()) {
                std::from_chars(issue.path.data() + member.size() + 1, issue.path.data() + issue.path.size(), index);
            }
            paired = std::min(paired, index);
        }
    }
    return paired;
}

// One line of what a load could not take: the place in the record, never what it held.
std::string Describe(const engine::JsonReadIssue& issue) {
    if (!issue.dropped) {
        return issue.path + (issue.missing ? " is missing" : " cannot be read") + "; it falls back to its default.";
    }
    if (issue.inner.empty()) return issue.path + " cannot be read and is left out.";
    return issue.path + " is left out: its " + issue.inner.substr(issue.inner.front() == '.' ? 1 : 0) +
           (issue.missing ? " is missing." : " cannot be read.");
}

// Reads the text of a save file into `record`: migrated, read, and mended where parts of it
// could not be read. What was lost goes to `losses`, what was read to `summary`; false, with
// the reason in `reason`, when the text cannot be read as a save record at all.
bool ReadRecord(std::string& text, SaveData& record, std::string& summary, std::vector<std::string>& losses,
                std::string& reason) {
    const SaveDataParser parser;
    // The text as read stays for the next save's comparison; a migration changes a copy of it.
    std::string migrated;
    std::string* current = &text;
    if (parser.GetDataVersion(text) < parser.CurrentVersion()) {
        migrated = text;
        current = &migrated;
    }
    const int version = parser.Migrate(*current);

    // A character without its id or a report without its lesson would be saved as something it
    // never was: a damaged list element is left out whole.
    engine::JsonReadReport report;
    report.dropDamagedElements = true;
    if (!engine::Json::FromJson(*current, record, &reason, report)) {
        reason = engine::Json::ErrorWithoutExcerpt(reason);
        return false;
    }
    ReadQuotedDailyTasks(*current, record, report.issues);
    constexpr std::size_t MaxLines = 20;
    std::vector<std::string> lines;
    // What a repeated key held before its last value is in the file alone.
    for (const auto& place : report.repeatedKeys) {
        lines.push_back(engine::Utf::LogExcerpt(place, 80) + " is named more than once; the last one is read.");
    }
    for (const auto& issue : report.issues) lines.push_back(Describe(issue));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == MaxLines) {
            losses.push_back(fmt::format("... and {} more.", lines.size() - MaxLines));
            break;
        }
        losses.push_back(std::move(lines[i]));
    }
    if (!record.OnAfterDeserialize(PairedScoreEntries(report.issues))) {
        losses.emplace_back("the mini-game scores do not pair up; the entries that do not are left out.");
    }
    if (record.ProgressLessonID < 0) {
        const bool reported = std::any_of(report.issues.begin(), report.issues.end(),
                                          [](const auto& issue) { return issue.path == "ProgressLessonID"; });
        if (!reported) losses.emplace_back("ProgressLessonID is missing or below 0; it falls back to its default.");
        record.ProgressLessonID = record.LatestUnlockedLesson();
    }

    std::string migrations;
    for (int i = version + 1; i <= parser.CurrentVersion(); ++i) migrations += (migrations.empty() ? "" : ", ") + std::to_string(i);
    summary = fmt::format("parser version {}, migrations run: {}; {} characters, {} reports, {} lessons.", version,
                          migrations.empty() ? "none" : migrations,
                          record.CharactersData ? record.CharactersData->characterDatas.size() : 0,
                          record.LessonReports ? record.LessonReports->lessonReports.size() : 0,
                          record.LessonsData ? record.LessonsData->lessonDatas.size() : 0);
    // A newer app's file: what this app knows of it is read as it is, the rest is kept, and it
    // is written back as that version, so the newer app finds its data again.
    if (version > parser.CurrentVersion()) {
        record.ParserVersion = version;
        summary += fmt::format(
            "\nIt was written by a newer app (parser version {}; this app knows up to {}): {} members this app does not "
            "know are kept and written back with it, and it stays at version {}.",
            version, parser.CurrentVersion(), engine::Json::UnknownMemberCount(record), version);
    } else if (const std::size_t unknown = engine::Json::UnknownMemberCount(record); unknown > 0) {
        summary += fmt::format("\n{} members this app does not know are kept and written back with it.", unknown);
    }
    return true;
}

// A file read in part: a copy of it as it was is kept before any save writes over it. When no
// copy can be made, the file is protected from the next save instead.
void KeepCopy(const std::string& path, std::string_view text, const std::vector<std::string>& losses, bool& keptAside) {
    std::string lines;
    for (const auto& loss : losses) lines += "\n" + loss;
    const KnownFile* known = Known(path, text);
    if (known != nullptr && known->keptAside) {
        keptAside = true;
        Log(fmt::format("{} is read in part:{}\nIt is kept aside from an earlier load.", path, lines), QLLogger::Type::Error);
        return;
    }
    fs::path kept;
    std::string error;
    if (engine::AtomicFile::CopyAside(path, DateSuffix("corrupt"), &kept, &error)) {
        keptAside = true;
        Log(fmt::format("{} is read in part:{}\nThe file as it was is kept as {}.", path, lines, kept.filename().string()),
            QLLogger::Type::Error);
        return;
    }
    BlockedPaths()[path] = "was read in part and could not be copied aside";
    Log(fmt::format("{} is read in part:{}\nIt could not be copied aside ({}); it will not be written over.", path, lines,
                    error),
        QLLogger::Type::Error);
}

// The last good generation of a save that cannot be read, when there is one that reads whole.
std::optional<SaveData> ReadLastGood(const std::string& path) {
    const fs::path lastGood = engine::AtomicFile::LastGoodPath(path);
    std::string text;
    std::string error;
    std::error_code code;
    if (!engine::AtomicFile::Read(lastGood, text, &error, &code)) {
        if (code == std::errc::no_such_file_or_directory) {
            Log("There is no last good copy of " + path + " to go back to; the child starts anew.", QLLogger::Type::Error);
        } else {
            Log("The last good copy of " + path + " cannot be read (" + error + "); the child starts anew.", QLLogger::Type::Error);
        }
        return std::nullopt;
    }
    SaveData record;
    std::string summary;
    std::vector<std::string> losses;
    std::string reason;
    if (!ReadRecord(text, record, summary, losses, reason) || !losses.empty()) {
        Log("The last good copy " + lastGood.filename().string() + " cannot be read whole either; the child starts anew.",
            QLLogger::Type::Error);
        return std::nullopt;
    }
    Log("The child's progress is restored from the last good copy " + lastGood.filename().string() + ": " + summary,
        QLLogger::Type::Error);
    // Back in the file's place at once, so a later load of the child finds it too.
    if (DataStorage::WriteText(text, path)) {
        Remember(path, std::move(text), false, true);
    } else {
        UnsavedTexts()[path] = std::move(text);
    }
    return record;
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

namespace {

// What moves, replaces or removes a child's file waits for the writes of it on their way.
void WaitForQueuedSave(const std::string& path) {
    if (BackgroundFileWrites::Queued(path)) BackgroundFileWrites::Flush();
}

// Writes a save text to its file; `done` learns on the main thread whether it was written, and
// why not is in the path's save error. A text this run could not write is kept, so the next
// save writes it.
void WriteSave(const std::string& path, std::string text, std::function<void(bool)> done) {
    auto fail = [&](std::string why) {
        SaveErrors()[path] = std::move(why);
        UnsavedTexts()[path] = std::move(text);
        done(false);
    };
    if (const auto blocked = BlockedPaths().find(path); blocked != BlockedPaths().end()) {
        // Nothing stands there any more (the link or the file was taken away): nothing is lost by writing.
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (fs::exists(status) || (error && error != std::errc::no_such_file_or_directory)) {
            Log(path + " " + blocked->second + ": this save is not written.", QLLogger::Type::Error);
            return fail(path + " " + blocked->second);
        }
        BlockedPaths().erase(blocked);
    }
    if (!BackgroundFileWrites::Queued(path) && HoldsAlready(path, text)) {
        SaveErrors().erase(path);
        UnsavedTexts().erase(path);
        return done(true);
    }
    // The file this one replaces, when it is a good generation, becomes the last good one; with
    // a write of it on its way, the writer keeps that write's text instead.
    const auto known = KnownFiles().find(path);
    std::string previous;
    if (known != KnownFiles().end() && known->second.good && HoldsAlready(path, known->second.text)) previous = known->second.text;
    // Whether a write was the newest decides who records the file.
    auto written = [path, text, done = std::move(done)](bool ok) mutable {
        const bool newest = BackgroundFileWrites::Queued(path) == nullptr;
        if (!ok) {
            SaveErrors()[path] = DataStorage::LastWriteError(path);
            // A newer text on its way holds this one's data and more.
            if (newest) UnsavedTexts()[path] = std::move(text);
            return done(false);
        }
        SaveErrors().erase(path);
        UnsavedTexts().erase(path);
        if (newest) Remember(path, std::move(text), false, true);
        done(true);
    };
    DataStorage::WriteTextQueued(std::move(text), path, std::move(written), true, std::move(previous),
                                 [path](const std::string& error) {
                                     Log("the last good copy of " + path + " was not kept: " + error, QLLogger::Type::Error);
                                 });
}

}  // namespace

void SaveDataManager::Save(SaveData& data, std::function<void(bool saved)> saved) {
    if (!saved) saved = [](bool) {};
    if (!IsValidKidId(data.KidID)) {
        Log("Save refused: the child id is not a decimal number.", QLLogger::Type::Error);
        return saved(false);
    }
    Log("Save " + data.KidID);
    const std::string path = GetDataPath(data.KidID);
    // Other children's saves this run could not write come first: their data lives nowhere else.
    for (auto it = UnsavedTexts().begin(); it != UnsavedTexts().end();) {
        const auto next = std::next(it);
        if (it->first != path) {
            std::string pending = it->second;
            const std::string pendingPath = it->first;
            WriteSave(pendingPath, std::move(pending), [pendingPath](bool written) {
                if (written) Log("the unsaved data of " + pendingPath + " is written now.");
            });
        }
        it = next;
    }
    // A newer app's version is written back as it was; this app's own files are version 1.
    if (data.ParserVersion <= LatestParserVersion()) data.ParserVersion = WrittenParserVersion;
    data.OnBeforeSerialize();
    WriteSave(path, engine::Json::ToJson(data), std::move(saved));
}

bool SaveDataManager::Save(SaveData& data) {
    std::optional<bool> saved;
    Save(data, [&saved](bool written) { saved = written; });
    if (!saved) BackgroundFileWrites::Flush();
    return saved.value_or(false);
}

std::string SaveDataManager::LastSaveError(const std::string& kidId) {
    const auto it = SaveErrors().find(GetDataPath(kidId));
    return it == SaveErrors().end() ? std::string() : it->second;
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
    bool isError = false;
    bool unusable = false;
    try {
        std::error_code exists;
        std::string text;
        bool haveText = false;
        // This run's newest data of the child, which its file does not hold yet: on its way to
        // the disk, or not written.
        const BackgroundFileWrites::Request* queued = BackgroundFileWrites::Queued(path);
        const auto unsaved = UnsavedTexts().find(path);
        const bool onItsWay = queued != nullptr;
        const bool fromMemory = onItsWay || unsaved != UnsavedTexts().end();
        if (fromMemory) {
            text = onItsWay ? queued->text : unsaved->second;
            haveText = true;
        } else if (fs::exists(fs::symlink_status(path, exists))) {
            std::string readError;
            std::error_code code;
            haveText = engine::AtomicFile::Read(path, text, &readError, &code);
            if (!haveText) {
                isError = true;
                if (const std::string link = engine::AtomicFile::DescribeLink(path);
                    !link.empty() && code == std::errc::no_such_file_or_directory) {
                    // Following it would write somewhere else, replacing it would undo someone's choice.
                    log += "\nit is " + link + ": it is neither followed nor replaced, and the child's progress is "
                           "kept in memory until it can be saved.";
                    BlockedPaths()[path] = "is " + link;
                } else if (engine::AtomicFile::IsUnusable(code)) {
                    log += "\nit is not a file.";
                    unusable = true;
                } else {
                    // The file may be sound: it is neither moved nor written over.
                    log += "\n" + readError;
                    BlockedPaths()[path] = "could not be read and is kept as it is";
                }
            }
        } else {
            log += "\ntarget file does not exist.";
            BlockedPaths().erase(path);
        }
        if (haveText) {
            SaveData record;
            std::string summary;
            std::vector<std::string> losses;
            std::string reason;
            if (ReadRecord(text, record, summary, losses, reason)) {
                const char* from = onItsWay     ? "the data this run is writing is read instead of the file; "
                                   : fromMemory ? "the data this run could not save yet is read instead of the file; "
                                                : "";
                log += std::string("\n") + from + summary;
                if (!fromMemory) {
                    BlockedPaths().erase(path);
                    bool keptAside = false;
                    if (!losses.empty()) {
                        KeepCopy(path, text, losses, keptAside);
                        engine::FileRecovery::Report({path, engine::FileRecovery::Outcome::ReadInPart});
                    }
                    Remember(path, std::move(text), keptAside, losses.empty());
                }
                data = std::move(record);
            } else {
                log += "\n" + reason + "\nError during converting.";
                isError = true;
                unusable = !fromMemory;
            }
        }
    } catch (const std::exception& exception) {
        log += "\nCan't load " + path + ". Exception is : " + exception.what();
        isError = true;
        unusable = true;
    }
    // The file's content never goes to the log: it is the child's data, and the session log is
    // what a diagnostics report sends.
    Log(log, isError ? QLLogger::Type::Error : QLLogger::Type::Log);
    if (unusable) {
        KeepAside(path, "corrupt", "cannot be read as a save file", QLLogger::Type::Error);
        data = ReadLastGood(path);
        engine::FileRecovery::Report({path, data ? engine::FileRecovery::Outcome::Restored : engine::FileRecovery::Outcome::SetAside});
    }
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
    WaitForQueuedSave(target);
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error))) {
        KeepAside(target, "replaced", "is replaced by the save data of child \"" + fromKidId + "\"", QLLogger::Type::Log);
    }
    if (!Save(*data)) return;
    FailedCharacterUploads::Move(fromKidId, toKidId);
    DeleteData(fromKidId);
}

std::vector<fs::path> SaveDataManager::KeptAsideFiles() {
    std::vector<fs::path> kept;
    const std::string folder = engine::Application::persistentDataPath();
    if (folder.empty()) return kept;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(".json.corrupt") != std::string::npos || name.find(".json.replaced-") != std::string::npos) {
            kept.push_back(it->path());
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

void SaveDataManager::DeleteData(const std::string& kidId) {
    Log("Delete SaveData" + kidId + ".");
    if (!IsValidKidId(kidId)) return;
    const std::string path = GetDataPath(kidId);
    WaitForQueuedSave(path);
    DataStorage::DeleteFile(path);
    BlockedPaths().erase(path);
    KnownFiles().erase(path);
    UnsavedTexts().erase(path);
    SaveErrors().erase(path);
    FailedCharacterUploads::Delete(kidId);
}

}  // namespace TB::QL::DataManagement
