#include "app/data/FailedCharacterUploads.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/data/SaveDataManager.h"
#include "app/core/BackgroundFileWrites.h"
#include "app/core/DataStorage.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"
#include "engine/text/Split.h"

namespace TB::QL::DataManagement {
namespace {

constexpr const char* LogHeader = "FailedCharacterUploads";

constexpr const char* ListKey = "characterIDs";

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Error) { QLLogger::Log(LogHeader, text, type); }

// Files that could be neither read nor moved aside: writing over them could lose the ids in them,
// so they are left as they are until a later read succeeds.
std::set<std::string>& BlockedPaths() {
    static std::set<std::string> paths;
    static const engine::StaticStateReset reset("TB::QL::DataManagement::FailedCharacterUploads", [] { paths.clear(); });
    return paths;
}

// Adds the legal ids of `more` that `ids` lacks; true when any was added.
bool AddMissing(std::vector<int>& ids, const std::vector<int>& more) {
    bool added = false;
    for (int id : more) {
        if (CharacterData::IsLegal(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            added = true;
        }
    }
    return added;
}

// Older versions kept the list in the preferences as ids separated by ",".
std::vector<int> ParsePreferenceList(const std::string& key, const std::string& text) {
    std::vector<int> ids;
    auto entries = engine::Split(text, ",");
    if (entries.back().empty()) entries.pop_back();  // a "," that ends the list adds no entry
    for (const auto entry : entries) {
        int id = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        if (error == std::errc() && end == entry.data() + entry.size() && CharacterData::IsLegal(id)) {
            ids.push_back(id);
        } else {
            Log("ignored a bad entry in " + key);
        }
    }
    return ids;
}

void KeepAside(const std::string& path, const std::string& why) {
    std::filesystem::path kept;
    std::string error;
    if (engine::AtomicFile::KeepAside(path, ".corrupt", &kept, &error)) {
        BlockedPaths().erase(path);
        Log(fmt::format("{} {}; the list starts empty and the file is kept as {}.", path, why, kept.filename().string()));
        return;
    }
    BlockedPaths().insert(path);
    Log(fmt::format("{} {}, and it could not be moved aside ({}); it is left as it is and will not be written over.", path,
                    why, error));
}

// Hands the list to the disk; `done` learns on the main thread whether it was stored (a failure
// is logged). An empty list is no file.
void WriteList(const std::string& path, const std::vector<int>& ids, std::function<void(bool)> done = {}) {
    if (BlockedPaths().contains(path)) {
        Log(path + " could not be read and is kept as it is: the list is not written.");
        if (done) done(false);
        return;
    }
    if (ids.empty()) {
        // A removal that failed leaves the ids of the file, which the next read finds again.
        DataStorage::DeleteFileQueued(path, [done = std::move(done)](bool) {
            if (done) done(true);
        });
        return;
    }
    engine::JsonDocument document = engine::JsonDocument::object();
    document[ListKey] = ids;
    DataStorage::WriteTextQueued(engine::Json::Dump(document), path, std::move(done));
}

// The ids of the file; none for a missing file and, after a clear error, for one that cannot be read.
std::vector<int> ReadList(const std::string& path) {
    // A list on its way to the disk is one this run wrote itself.
    if (const BackgroundFileWrites::Request* queued = BackgroundFileWrites::Queued(path)) {
        if (queued->kind == BackgroundFileWrites::Kind::Remove) return {};
        engine::JsonDocument written;
        if (engine::Json::TryParseDocument(queued->text, written) && written.contains(ListKey)) {
            return written[ListKey].get<std::vector<int>>();
        }
        return {};
    }
    std::string text;
    std::string error;
    std::error_code code;
    if (!engine::AtomicFile::Read(path, text, &error, &code)) {
        if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) {
            BlockedPaths().erase(path);
        } else if (engine::AtomicFile::IsUnusable(code)) {
            KeepAside(path, "cannot be read as a list of failed uploads (" + error + ")");
        } else {
            BlockedPaths().insert(path);
            Log(error + "; the file is left as it is and will not be written over.");
        }
        return {};
    }
    engine::JsonDocument document;
    std::string parseError;
    std::vector<std::string> repeatedKeys;
    if (!engine::Json::TryParseDocument(text, document, &parseError, &repeatedKeys)) {
        KeepAside(path, "is not a list of failed uploads (" + engine::Json::ErrorWithoutExcerpt(parseError) + ")");
        return {};
    }
    // The last of a repeated key is read; what the earlier ones held is in the file alone, so it
    // is copied aside, and the list written again at once so the next read copies nothing more.
    bool rewrite = false;
    if (!repeatedKeys.empty()) {
        const std::string keys = engine::Json::QuotePlaces(repeatedKeys);
        std::filesystem::path kept;
        std::string copyError;
        if (!engine::AtomicFile::WriteAside(path, ".corrupt", text, &kept, &copyError)) {
            BlockedPaths().insert(path);
            Log(fmt::format("{} names {} more than once, and it could not be copied aside ({}); it is left as it is and "
                            "will not be written over.",
                            path, keys, copyError));
        } else {
            rewrite = true;
            Log(fmt::format("{} names {} more than once; the last is read and the file as it was is kept as {}.", path, keys,
                            kept.filename().string()));
        }
    }
    // Anything but a list of whole numbers is kept whole rather than read in part.
    const auto isId = [](const engine::JsonDocument& id) {
        if (id.is_number_unsigned()) return id.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        return id.is_number_integer() && id.get<std::int64_t>() >= INT_MIN && id.get<std::int64_t>() <= INT_MAX;
    };
    const auto list = document.is_object() ? document.find(ListKey) : document.end();
    if (list == document.end() || !list->is_array() || !std::all_of(list->begin(), list->end(), isId)) {
        KeepAside(path, fmt::format("is not a list of failed uploads (an object with \"{}\", a list of numbers)", ListKey));
        return {};
    }
    if (repeatedKeys.empty()) BlockedPaths().erase(path);
    std::vector<int> ids;
    for (const auto& id : *list) AddMissing(ids, {id.get<int>()});
    if (ids.size() != list->size()) Log("ignored bad or repeated ids in " + path);
    if (rewrite) WriteList(path, ids);
    return ids;
}

struct List {
    std::string path;
    std::vector<int> ids;
};

// The child's list, with the ids older versions kept in the preferences moved into the file
// (once: the key goes when the file is written). Nothing for a child id that could lead elsewhere.
std::optional<List> Load(const std::string& kidId) {
    if (!SaveDataManager::IsValidKidId(kidId)) {
        Log("refused: the child id is not a decimal number.");
        return std::nullopt;
    }
    if (engine::Application::persistentDataPath().empty()) {
        Log("refused: there is no data folder.");
        return std::nullopt;
    }
    List list{FailedCharacterUploads::GetDataPath(kidId), {}};
    list.ids = ReadList(list.path);
    const std::string key = FailedCharacterUploads::KeyPrefix + kidId;
    if (QLPlayerPrefsHelper::HasKey(key)) {
        const bool added = AddMissing(list.ids, ParsePreferenceList(key, QLPlayerPrefsHelper::GetString(key)));
        if (!added) {
            QLPlayerPrefsHelper::DeleteKey(key);
        } else {
            // The key goes once its ids are in the file.
            WriteList(list.path, list.ids, [key](bool stored) {
                if (stored && QLPlayerPrefsHelper::HasKey(key)) QLPlayerPrefsHelper::DeleteKey(key);
            });
        }
    }
    return list;
}

}  // namespace

std::string FailedCharacterUploads::GetDataPath(const std::string& kidId) {
    return engine::Application::persistentDataPath() + "/" + FilePrefix + kidId + ".json";
}

std::vector<int> FailedCharacterUploads::Get(const std::string& kidId) {
    auto list = Load(kidId);
    return list ? std::move(list->ids) : std::vector<int>{};
}

void FailedCharacterUploads::Remember(const std::string& kidId, const std::vector<int>& characterIds) {
    auto list = Load(kidId);
    if (list && AddMissing(list->ids, characterIds)) WriteList(list->path, list->ids);
}

void FailedCharacterUploads::Forget(const std::string& kidId, const std::vector<int>& characterIds) {
    auto list = Load(kidId);
    if (!list) return;
    const auto removed = std::erase_if(list->ids, [&](int id) {
        return std::find(characterIds.begin(), characterIds.end(), id) != characterIds.end();
    });
    if (removed > 0) WriteList(list->path, list->ids);
}

void FailedCharacterUploads::Move(const std::string& fromKidId, const std::string& toKidId) {
    if (fromKidId == toKidId) return;
    auto from = Load(fromKidId);
    if (!from || from->ids.empty()) return;
    auto to = Load(toKidId);
    if (!to) return;
    const std::string fromPath = from->path;
    if (!AddMissing(to->ids, from->ids)) {
        WriteList(fromPath, {});
        return;
    }
    // The ids leave "from" only once they are stored with "to".
    WriteList(to->path, to->ids, [fromPath](bool stored) {
        if (stored) WriteList(fromPath, {});
    });
}

void FailedCharacterUploads::Delete(const std::string& kidId) {
    if (!SaveDataManager::IsValidKidId(kidId) || engine::Application::persistentDataPath().empty()) return;
    const std::string path = GetDataPath(kidId);
    BlockedPaths().erase(path);
    WriteList(path, {});
    const std::string key = KeyPrefix + kidId;
    if (QLPlayerPrefsHelper::HasKey(key)) QLPlayerPrefsHelper::DeleteKey(key);
}

CharactersData FailedCharacterUploads::WithoutLocalWinners(const std::string& kidId, const CharactersData& server,
                                                           const CharactersData& local) {
    const auto failed = Get(kidId);
    CharactersData kept;
    for (const auto& record : server.characterDatas) {
        int index = -1;
        const bool localWins = std::find(failed.begin(), failed.end(), record.characterID) != failed.end() &&
                               local.FindCharacterData(record.characterID, index);
        if (!localWins) kept.characterDatas.push_back(record);
    }
    return kept;
}

}  // namespace TB::QL::DataManagement
