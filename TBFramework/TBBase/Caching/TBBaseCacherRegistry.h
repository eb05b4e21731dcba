#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TB::Base {

// When each cached file was last written or read, by cache key and file name, kept in the
// preference store under GetPrefsKey() as indented JSON whose dates are ISO 8601 local times
// with seven fractional digits ("2025-03-04T17:05:09.1234567+08:00"). Keys and names keep the
// order they were first registered in. A registry text that cannot be read is set aside (see
// TBBaseCacher) and never trusted, and an entry whose key or name could leave the cache folder is
// dropped as it loads. Main thread only.
class TBBaseCacherRegistry {
public:
    using Clock = std::chrono::system_clock;
    using Date = Clock::time_point;
    using FileDates = std::vector<std::pair<std::string, Date>>;
    using Collection = std::vector<std::pair<std::string, FileDates>>;
    // Names grouped by cache key, for the operations on many entries at once.
    using KeyedNames = std::vector<std::pair<std::string, std::vector<std::string>>>;

    static constexpr int OutdatedDays = 14;

    static TBBaseCacherRegistry& Instance();
    static std::string GetPrefsKey() { return "TB.Base.Caching.Services.TBBaseCacherRegistry"; }

    // True when the stored text was read; false when there is none or it could not be read
    // (then the registry is erased, marked unsaved and the text is in `unreadableText`).
    bool LoadRegistry(std::string* unreadableText = nullptr);
    // Writes the registry to the preference store and the store to disk; false when either fails.
    bool SaveRegistry();
    void EraseRegistry();
    void EraseRegistryKey(const std::string& key);

    void UpdateEntry(const std::string& key, const std::string& name);
    void UpdateEntry(const std::string& key, const std::vector<std::string>& names);
    void UpdateEntry(const KeyedNames& entries);
    void RemoveEntry(const std::string& key, const std::string& name);
    void RemoveEntry(const std::string& key, const std::vector<std::string>& names);
    void RemoveEntry(const KeyedNames& entries);
    bool IsEntryRegistered(const std::string& key, const std::string& name) const;
    bool IsEntryRegistered(const std::string& key, const std::vector<std::string>& names,
                           std::vector<std::string>& notRegistered) const;
    bool IsEntryRegistered(const KeyedNames& entries, KeyedNames& notRegistered) const;
    // Removes every entry last used before dateOutdated and answers what it removed.
    KeyedNames ClearOutdatedEntries();
    bool AssertDateOutdated(Date date) const { return date < _dateOutdated; }

    std::vector<std::string> GetRegisteredCacheKeys() const;
    std::vector<std::string> GetRegisteredFileNames(const std::string& key) const;
    std::optional<Date> GetEntryDate(const std::string& key, const std::string& name) const;
    bool IsRegistrySaved() const { return _isRegistrySaved; }
    Date dateOutdated() const { return _dateOutdated; }

    // The text form of a date and back (local time, seven fractional digits and the offset).
    static std::string FormatDate(Date date);
    static std::optional<Date> ParseDate(const std::string& text);
    // The whole registry as the indented JSON text it is stored as.
    std::string ToJson() const;

private:
    TBBaseCacherRegistry();
    FileDates* Find(const std::string& key);
    const FileDates* Find(const std::string& key) const;
    void Stamp(const std::string& key, const std::string& name, Date now);
    void LogRegistry(const std::string& message) const;

    Collection _registryCollection;
    Date _dateOutdated;
    bool _isRegistrySaved = true;
};

}  // namespace TB::Base
