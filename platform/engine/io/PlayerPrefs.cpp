#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileRecovery.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/StaticState.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"
#include "engine/threading/WorkerPool.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Document = JsonDocument;
// An entry this app cannot read (a newer app's type, a value that does not fit its type) as it
// was written: it is saved back unchanged, so an older app between two newer ones loses nothing.
struct Kept {
    Document record;
    bool operator==(const Kept& other) const { return record == other.record; }
};
using Value = std::variant<int, float, std::string, Kept>;

constexpr const char* kFileName = "PlayerPrefs.json";

struct Entry {
    Value value;
    // Insertion order; an overwritten key keeps its place.
    std::uint64_t order = 0;
};

struct Store {
    bool loaded = false;
    // Where the store was loaded from and will be saved to; empty when no data path was set.
    fs::path file;
    std::map<std::string, Entry> entries;
    std::uint64_t nextOrder = 0;
    bool dirty = false;
    // Set when a damaged file could not be moved aside: saving would overwrite it.
    std::string saveBlockedReason;
    // The file's text while it is a good generation (read whole, or written and read back);
    // the next save keeps it as the last good one.
    std::string goodText;
};

Store& Prefs() {
    static Store store;
    return store;
}

const bool registered = [] {
    StaticState::RegisterReset("engine::PlayerPrefs", &PlayerPrefs::Reset);
    return true;
}();

// JSON numbers are doubles; the double nearest to the float's shortest text prints as that same
// text, so 0.1f is written as 0.1 rather than 0.100000001490116.
Document FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

std::optional<float> FloatFromJson(const Document& value) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::nanf("");
        if (text == "Infinity") return HUGE_VALF;
        if (text == "-Infinity") return -HUGE_VALF;
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const Document& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    return std::nullopt;
}

// The entry's value, or nothing with why it is unreadable in `reason`.
std::optional<Value> ReadEntry(const Document& record, std::string& reason) {
    if (!record.is_object() || !record.contains("type") || !record.contains("value") || !record["type"].is_string()) {
        reason = "it is not a {\"type\", \"value\"} object";
        return std::nullopt;
    }
    const auto& type = record["type"].get_ref<const std::string&>();
    const Document& raw = record["value"];
    std::optional<Value> value;
    if (type == "int") {
        if (auto number = IntFromJson(raw)) value = *number;
    } else if (type == "float") {
        if (auto number = FloatFromJson(raw)) value = *number;
    } else if (type == "string") {
        if (raw.is_string()) value = raw.get<std::string>();
    } else {
        reason = fmt::format("it has unknown type \"{}\"", Utf::LogExcerpt(type));
        return std::nullopt;
    }
    if (!value) reason = fmt::format("it does not hold a valid {} value", type);
    return value;
}

// Answers an empty string when the text is a preference file, else why not. Entries are read one
// by one: an unreadable entry is dropped with a warning and the rest load, so one bad value does
// not cost every other preference.
std::string Parse(const std::string& text, Store& store, std::vector<std::string>& repeatedKeys) {
    // The engine's one JSON reader: a NUL byte, an out-of-range number or deep nesting make the
    // file damaged instead of loading part of it.
    Document document;
    std::string error;
    // Preferences may hold tokens: the log learns where reading stopped, not what was there.
    if (!engine::Json::TryParseDocument(text, document, &error, &repeatedKeys)) {
        return engine::Json::ErrorWithoutExcerpt(error);
    }
    if (!document.is_object()) return "the top level is not a JSON object";
    for (const auto& [rawKey, record] : document.items()) {
        std::string reason;
        if (auto value = ReadEntry(record, reason)) {
            store.entries[rawKey] = Entry{std::move(*value), store.nextOrder++};
            continue;
        }
        store.entries[rawKey] = Entry{Kept{record}, store.nextOrder++};
        // The key, excerpted, and never the value: it may be a token.
        Debug::LogWarning(fmt::format("PlayerPrefs: {} has an entry \"{}\" this app cannot read ({}); it is kept as it "
                                      "was written and saved back unchanged",
                                      store.file.string(), Utf::LogExcerpt(rawKey), reason));
    }
    return {};
}

// The last good generation of the file, when one reads: its entries go into `store`. Else why
// not in `why` (empty when there is none).
bool RestoreLastGood(Store& store, std::string& why) {
    const fs::path lastGood = AtomicFile::LastGoodPath(store.file);
    std::string text;
    std::string error;
    std::error_code code;
    if (!AtomicFile::Read(lastGood, text, &error, &code)) {
        if (code != std::errc::no_such_file_or_directory) why = error;
        return false;
    }
    Store restored;
    restored.file = store.file;
    std::vector<std::string> repeated;
    if (why = Parse(text, restored, repeated); !why.empty()) return false;
    store.entries = std::move(restored.entries);
    store.nextOrder = restored.nextOrder;
    // The next save puts the file back.
    store.dirty = true;
    return true;
}

// Never overwrites an earlier damaged file: each one is user data we may want back. The last good
// generation, when there is one, stands in for it.
void SetAside(Store& store, const std::string& reason) {
    fs::path aside;
    std::string error;
    if (!AtomicFile::KeepAside(store.file, ".corrupt", &aside, &error)) {
        store.saveBlockedReason = fmt::format("{} is damaged and could not be moved aside", store.file.string());
        Debug::LogError(fmt::format(
            "PlayerPrefs: {} is unreadable ({}); starting with empty preferences, but it could not be moved aside "
            "({}), so it will not be overwritten",
            store.file.string(), reason, error));
        return;
    }
    std::string why;
    if (RestoreLastGood(store, why)) {
        Debug::LogError(fmt::format("PlayerPrefs: {} is unreadable ({}); the damaged file is kept as {} and the preferences "
                                    "are restored from the last good copy {}",
                                    store.file.string(), reason, aside.string(),
                                    AtomicFile::LastGoodPath(store.file).string()));
        FileRecovery::Report({store.file, FileRecovery::Outcome::Restored});
        return;
    }
    Debug::LogError(fmt::format(
        "PlayerPrefs: {} is unreadable ({}){}; starting with empty preferences and keeping the damaged file as {}",
        store.file.string(), reason, why.empty() ? "" : fmt::format(", and so is its last good copy ({})", why),
        aside.string()));
    FileRecovery::Report({store.file, FileRecovery::Outcome::SetAside});
}

// A key named twice loads its last value; what the earlier one held is in the file alone, so a
// copy of the file as it was read is kept before any save writes over it.
void KeepCopyOfRepeated(Store& store, const std::string& text, const std::vector<std::string>& repeatedKeys) {
    const std::string keys = Json::QuotePlaces(repeatedKeys);
    fs::path aside;
    std::string error;
    if (!AtomicFile::WriteAside(store.file, ".corrupt", text, &aside, &error)) {
        store.saveBlockedReason = fmt::format("{} names a key more than once and could not be copied aside", store.file.string());
        Debug::LogError(fmt::format("PlayerPrefs: {} names {} more than once; the last value of each is read, but the file "
                                    "could not be copied aside ({}), so it will not be overwritten",
                                    store.file.string(), keys, error));
        return;
    }
    Debug::LogError(fmt::format("PlayerPrefs: {} names {} more than once; the last value of each is read and the file as "
                                "it was is kept as {}",
                                store.file.string(), keys, aside.string()));
    FileRecovery::Report({store.file, FileRecovery::Outcome::ReadInPart});
    // The next save writes each key once, so a later load copies nothing more.
    store.dirty = true;
}

Store& Loaded() {
    Store& store = Prefs();
    if (store.loaded) return store;
    store.loaded = true;
    const std::string folder = Application::persistentDataPath();
    if (folder.empty()) return store;
    store.file = fs::path(folder) / kFileName;
    if (const int removed = AtomicFile::RemoveStaleTemporaries(store.file); removed > 0)
        Debug::LogWarning(fmt::format("PlayerPrefs: removed {} half-written files an earlier run left in the data folder: {}.tmp.*",
                                      removed, kFileName));

    // The file may well be sound (no permission, no free descriptor, a failing disk, no memory):
    // it is neither moved nor replaced, so nothing in it is lost.
    auto keepAsItIs = [&store](const std::string& why) {
        store.entries.clear();
        store.nextOrder = 0;
        store.saveBlockedReason = fmt::format("{} could not be read", store.file.string());
        Debug::LogError(fmt::format("PlayerPrefs: cannot read {} ({}); starting with empty preferences, and the "
                                    "file is left as it is and will not be overwritten",
                                    store.file.string(), why));
    };
    // Loading runs inside whichever service first asks for a preference: nothing may escape it,
    // and a load that did not finish must not let the next save replace the file.
    try {
        std::string text;
        std::string error;
        std::error_code code;
        if (!AtomicFile::Read(store.file, text, &error, &code)) {
            // A missing file or folder is an empty store.
            if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) return store;
            // What stands where the file should be can never be read as one (a folder, a FIFO, a
            // file past the size limit).
            if (AtomicFile::IsUnusable(code)) {
                SetAside(store, error);
                return store;
            }
            keepAsItIs(error);
            return store;
        }
        std::vector<std::string> repeatedKeys;
        if (const std::string reason = Parse(text, store, repeatedKeys); !reason.empty()) {
            store.entries.clear();
            store.nextOrder = 0;
            SetAside(store, reason);
        } else if (!repeatedKeys.empty()) {
            KeepCopyOfRepeated(store, text, repeatedKeys);
        } else {
            store.goodText = std::move(text);
        }
    } catch (...) {
        keepAsItIs(Debug::Describe(std::current_exception()));
    }
    return store;
}

void Put(const std::string& key, Value value) {
    Store& store = Loaded();
    auto found = store.entries.find(key);
    if (found == store.entries.end()) {
        store.entries.emplace(key, Entry{std::move(value), store.nextOrder++});
    } else if (found->second.value != value) {
        found->second.value = std::move(value);
    } else {
        return;
    }
    store.dirty = true;
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    const Store& store = Loaded();
    const auto found = store.entries.find(key);
    if (found == store.entries.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&found->second.value)) return *value;
    return defaultValue;
}

std::string Serialise(const Store& store) {
    std::vector<const std::pair<const std::string, Entry>*> ordered;
    ordered.reserve(store.entries.size());
    for (const auto& entry : store.entries) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->second.order < b->second.order; });

    Document document = Document::object();
    for (const auto* entry : ordered) {
        Document record = Document::object();
        std::visit(
            [&record](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    record["type"] = "int";
                    record["value"] = value;
                } else if constexpr (std::is_same_v<T, float>) {
                    record["type"] = "float";
                    record["value"] = FloatToJson(value);
                } else if constexpr (std::is_same_v<T, Kept>) {
                    record = value.record;
                } else {
                    record["type"] = "string";
                    record["value"] = value;
                }
            },
            entry->second.value);
        document[entry->first] = std::move(record);
    }
    // Invalid UTF-8 in a key or value is written as U+FFFD rather than failing the whole save.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

// An entry kept only to be written back is not this app's to read.
bool PlayerPrefs::HasKey(const std::string& key) {
    const Store& store = Loaded();
    const auto found = store.entries.find(key);
    return found != store.entries.end() && !std::holds_alternative<Kept>(found->second.value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Loaded().entries.erase(key) > 0) Prefs().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (store.entries.empty()) return;
    store.entries.clear();
    store.dirty = true;
}

namespace {

// Saves handed to a worker: one write at a time, and of the saves waiting only the newest is
// written, after the generation the disk last had was kept as the last good one.
class BackgroundSaves {
public:
    bool enabled = false;
    std::atomic<bool> failed{false};

    void Submit(fs::path file, std::string text, std::string previous) {
        std::lock_guard lock(_mutex);
        if (_waiting) {
            // The waiting generation never reaches the disk: the one before it stays the last good.
            _job.text = std::move(text);
            return;
        }
        _job = {std::move(file), std::move(text), std::move(previous)};
        _waiting = true;
        if (_running) return;
        _running = true;
        if (!WorkerPool::Shared().Post([this] { Drain(); })) {
            _running = false;
            _waiting = false;
            Write(_job);
        }
    }
    // Until no save waits or runs.
    void Wait() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_running; });
    }

private:
    struct Job {
        fs::path file;
        std::string text;
        std::string previous;
    };
    void Drain() {
        while (true) {
            Job job;
            {
                std::lock_guard lock(_mutex);
                if (!_waiting) {
                    _running = false;
                    _idle.notify_all();
                    return;
                }
                job = std::move(_job);
                _waiting = false;
            }
            Write(job);
        }
    }
    void Write(const Job& job) {
        std::string error;
        if (!AtomicFile::WriteVerified(job.file, job.text, &error)) {
            Debug::LogError(fmt::format("PlayerPrefs: could not save {} ({}); preferences stay in memory unsaved", job.file.string(), error));
            failed = true;
            return;
        }
        if (!job.previous.empty() && job.previous != job.text &&
            !AtomicFile::Write(AtomicFile::LastGoodPath(job.file), job.previous, &error))
            Debug::LogWarning(fmt::format("PlayerPrefs: the last good copy was not kept ({})", error));
    }

    std::mutex _mutex;
    std::condition_variable _idle;
    Job _job;
    bool _waiting = false;
    bool _running = false;
};

// Never destroyed: a worker may still be writing while the process ends.
BackgroundSaves& Background() {
    static auto* saves = new BackgroundSaves;
    return *saves;
}

}  // namespace

void PlayerPrefs::SetSaveInBackground(bool on) {
    if (!on) Background().Wait();
    Background().enabled = on;
}

void PlayerPrefs::Save() {
    BackgroundSaves& background = Background();
    if (!background.enabled) {
        TrySave();
        return;
    }
    Store& store = Loaded();
    // A write that failed leaves the store to be saved again.
    if (background.failed.exchange(false)) store.dirty = true;
    if (!store.dirty || store.file.empty() || !store.saveBlockedReason.empty()) {
        if (store.dirty) TrySave();  // logs why it cannot
        return;
    }
    std::string text = Serialise(store);
    std::string previous = store.goodText;
    store.goodText = text;
    store.dirty = false;
    background.Submit(store.file, std::move(text), std::move(previous));
}

bool PlayerPrefs::TrySave() {
    Store& store = Loaded();
    // After the saves on their way, and again when one of them failed.
    Background().Wait();
    if (Background().failed.exchange(false)) store.dirty = true;
    if (!store.dirty) return true;
    if (store.file.empty()) {
        Debug::LogError("PlayerPrefs: cannot save, Application::persistentDataPath() is not set");
        return false;
    }
    if (!store.saveBlockedReason.empty()) {
        Debug::LogError(fmt::format("PlayerPrefs: not saving, {}", store.saveBlockedReason));
        return false;
    }
    std::string error;
    std::string text = Serialise(store);
    if (!AtomicFile::WriteVerified(store.file, text, &error)) {
        Debug::LogError(fmt::format("PlayerPrefs: could not save {} ({}); preferences stay in memory unsaved",
                                    store.file.string(), error));
        return false;
    }
    // The generation before this one, read whole or written and read back, is the last good one.
    if (!store.goodText.empty() && store.goodText != text &&
        !AtomicFile::Write(AtomicFile::LastGoodPath(store.file), store.goodText, &error)) {
        Debug::LogWarning(fmt::format("PlayerPrefs: the last good copy was not kept ({})", error));
    }
    store.goodText = std::move(text);
    store.dirty = false;
    return true;
}

void PlayerPrefs::Reset() {
    (void)registered;
    Background().Wait();
    Background().enabled = false;
    Background().failed = false;
    Prefs() = Store{};
}

}  // namespace engine
