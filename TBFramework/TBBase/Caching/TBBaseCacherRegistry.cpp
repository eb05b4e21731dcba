/*
 * Remembers when each cached file was last stamped, in an in-memory list of keys that each hold a
 * list of names and dates, and moves that list to and from the preference store as JSON.
 * LoadRegistry replaces the list, the UpdateEntry forms reach it through Stamp, and the
 * RemoveEntry forms and ClearOutdatedEntries take names out and drop a key left without names.
 * Those edits mark the registry unsaved and stay in memory until SaveRegistry writes them. Lookups
 * are linear scans that return pointers into the vectors, so a pointer must not be kept across an
 * insertion or removal.
 */
#include "TBFramework/TBBase/Caching/TBBaseCacherRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/Caching/TBBaseCacherLogHelper.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Json.h"

namespace TB::Base {
namespace {

using Log = TBBaseCacherLogHelper;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns, seven digits

// A function-local static is built on first use, so the holder exists even if another static
// initializer asks for it early.
std::unique_ptr<TBBaseCacherRegistry>& TheRegistry() {
    static std::unique_ptr<TBBaseCacherRegistry> registry;
    return registry;
}

// Once this callback has run, references from an earlier Instance() dangle; the next call builds
// an empty registry with a fresh cutoff date.
const engine::StaticStateReset reset("TB::Base::TBBaseCacherRegistry", [] { TheRegistry().reset(); });

// Returns a pointer to the whole pair, const when the list is const, or null when the key is
// absent. The front() in the return type is never evaluated, so an empty list is fine.
template <class List>
auto FindIn(List& list, const std::string& key) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

TBBaseCacherRegistry& TBBaseCacherRegistry::Instance() {
    auto& registry = TheRegistry();
    // The constructor is private, so std::make_unique could not call it.
    if (!registry) registry.reset(new TBBaseCacherRegistry());
    return *registry;
}

// The cutoff is fixed here, 14 * 24 = 336 hours before construction, and does not move while the
// object lives. An entry dated exactly at the cutoff still counts as current.
TBBaseCacherRegistry::TBBaseCacherRegistry()
    : _dateOutdated(Clock::now() - std::chrono::hours(24 * OutdatedDays)) {}

std::string TBBaseCacherRegistry::FormatDate(Date date) {
    const auto ticks = std::chrono::duration_cast<Ticks>(date.time_since_epoch()).count();
    int64_t seconds = ticks / 10000000;
    int64_t fraction = ticks % 10000000;
    // Division truncates toward zero, so a time before the epoch leaves a negative fraction. One
    // tick before it gives seconds 0 and fraction -1, which becomes seconds -1 and fraction
    // 9999999.
    if (fraction < 0) {
        fraction += 10000000;
        --seconds;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const long offset = local.tm_gmtoff;
    // The sign is printed separately, so the minutes are taken from the absolute offset: -12600 s
    // gives 210 minutes, printed as "-03:30".
    const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<long long>(fraction), offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

// Accepts what FormatDate writes, and also a date with no fraction, with a fraction of another
// length, with "Z", or with no offset at all. Any other trailing text yields nullopt.
std::optional<TBBaseCacherRegistry::Date> TBBaseCacherRegistry::ParseDate(const std::string& text) {
    std::tm parts{};
    int consumed = 0;
    // %n stores how many characters were read. "2025-03-04T17:05:09" is exactly 19, so a form with
    // a one-digit month stops at 18 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6 ||
        consumed != 19) {
        return std::nullopt;
    }
    // The clock counts nanoseconds in 64 bits (years 1678 to 2262): a date far outside the
    // cache's life is refused rather than overflowing.
    if (parts.tm_year < 1900 || parts.tm_year > 2200) return std::nullopt;
    if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 ||
        parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits) {
            // Digits past the seventh are skipped, not rounded, because a tick is 100 ns. Shorter
            // fractions are padded below: ".5" becomes 5000000 ticks, half a second.
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // std::tm counts years from 1900 and months from 0; the range checks above needed the written
    // values.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    std::time_t seconds;
    if (at == text.size()) {
        // A negative tm_isdst makes mktime work out for itself whether daylight saving time
        // applied on that date.
        parts.tm_isdst = -1;
        seconds = std::mktime(&parts);  // no offset: local time
    } else if (text[at] == 'Z' && at + 1 == text.size()) {
        seconds = timegm(&parts);
    } else {
        int hours = 0, minutes = 0;
        const char sign = text[at];
        // An offset takes exactly six characters, the sign and "hh:mm", and must end the text.
        if ((sign != '+' && sign != '-') || text.size() != at + 6 ||
            std::sscanf(text.c_str() + at + 1, "%2d:%2d", &hours, &minutes) != 2 || hours > 14 || minutes > 59) {
            return std::nullopt;
        }
        const int offset = (hours * 60 + minutes) * 60 * (sign == '-' ? -1 : 1);
        // timegm reads the fields as UTC, so the offset is taken off afterwards: 17:05:09+08:00
        // loses 28800 s and becomes 09:05:09 UTC.
        seconds = timegm(&parts) - offset;
    }
    return Date(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(seconds) + Ticks(fraction)));
}

TBBaseCacherRegistry::FileDates* TBBaseCacherRegistry::Find(const std::string& key) {
    auto* entry = FindIn(_registryCollection, key);
    return entry ? &entry->second : nullptr;
}

const TBBaseCacherRegistry::FileDates* TBBaseCacherRegistry::Find(const std::string& key) const {
    auto* entry = FindIn(_registryCollection, key);
    return entry ? &entry->second : nullptr;
}

std::string TBBaseCacherRegistry::ToJson() const {
    engine::JsonDocument document = engine::JsonDocument::object();
    for (const auto& [key, files] : _registryCollection) {
        engine::JsonDocument names = engine::JsonDocument::object();
        for (const auto& [name, date] : files) names[name] = FormatDate(date);
        document[key] = std::move(names);
    }
    return document.dump(2);
}

void TBBaseCacherRegistry::LogRegistry(const std::string& message) const {
    // Formatting every date is wasted work when nothing will be logged, so this check comes before
    // the text is built.
    if (!TBLogger::IsEnabled()) return;
    std::string text = message + " (" + std::to_string(_registryCollection.size()) + ")";
    for (const auto& [key, files] : _registryCollection) {
        text += "\n>>> " + key;
        for (const auto& [name, date] : files) text += "\n\t-> " + name + "\t " + FormatDate(date);
    }
    TBLogger::Log(Log::CacherLogName, text + "\n");
}

// Everything is parsed into a local collection that replaces the live one only after the whole
// text has been read, so a failure halfway never leaves a partial registry. A missing preference
// key returns early and leaves the current entries as they are.
bool TBBaseCacherRegistry::LoadRegistry(std::string* unreadableText) {
    Log::Log("Trying to load registry from prefs");
    const std::string prefsKey = GetPrefsKey();
    if (!engine::PlayerPrefs::HasKey(prefsKey)) return false;
    const std::string text = engine::PlayerPrefs::GetString(prefsKey);
    Collection loaded;
    std::string failure;
    try {
        engine::JsonDocument document;
        std::string parseError;
        // Each format error is thrown to the one catch below, so a single bad date rejects the
        // whole text, not just its own entry.
        if (!engine::Json::TryParseDocument(text, document, &parseError)) throw std::runtime_error(parseError);
        if (!document.is_object()) throw std::runtime_error("the registry is not a JSON object");
        for (const auto& [key, files] : document.items()) {
            if (!files.is_object()) throw std::runtime_error("the entries of " + key + " are not an object");
            FileDates dates;
            for (const auto& [name, value] : files.items()) {
                if (!value.is_string()) throw std::runtime_error("the date of " + name + " is not a text");
                auto date = ParseDate(value.get<std::string>());
                if (!date) throw std::runtime_error("the date of " + name + " is not a date");
                // An entry with an unacceptable path is skipped while the rest still load. This
                // check follows the date check, so a malformed date fails the load even for an
                // entry that would have been dropped.
                if (!TBBaseCacher::IsSafePathPart(key) || !TBBaseCacher::IsSafePathPart(name)) {
                    Log::LogError("Dropped a registry entry that names a place outside the cache.\n Cache key: " + key +
                                  "\n File name: " + name);
                    continue;
                }
                dates.emplace_back(name, *date);
            }
            // A key whose entries were all dropped is left out, in keeping with the rule that a
            // key holds at least one name.
            if (!dates.empty()) loaded.emplace_back(key, std::move(dates));
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Log::LogError("Loading registry failed: " + failure);
        if (unreadableText) *unreadableText = text;
        // This also deletes the stored text, so the copy in unreadableText is all the caller has
        // left of it. EraseRegistry does not touch the saved flag, hence the next line.
        EraseRegistry();
        _isRegistrySaved = false;
        return false;
    }
    _registryCollection = std::move(loaded);
    LogRegistry("Registry loaded");
    return true;
}

// The JSON is complete before the preference store is touched, so a failed conversion leaves the
// previously stored text in place. The saved flag is set only after TrySave succeeds.
bool TBBaseCacherRegistry::SaveRegistry() {
    LogRegistry("Saving registry");
    std::string text;
    try {
        text = ToJson();
    } catch (const std::exception&) {
        return false;  // stays unsaved; the next pause tries again
    }
    engine::PlayerPrefs::SetString(GetPrefsKey(), text);
    if (!engine::PlayerPrefs::TrySave()) return false;
    _isRegistrySaved = true;
    return true;
}

void TBBaseCacherRegistry::EraseRegistry() {
    Log::Log("Erasing registry");
    _registryCollection.clear();
    engine::PlayerPrefs::DeleteKey(GetPrefsKey());
}

void TBBaseCacherRegistry::EraseRegistryKey(const std::string& key) {
    auto it = std::find_if(_registryCollection.begin(), _registryCollection.end(),
                           [&](const auto& entry) { return entry.first == key; });
    // An unknown key changes nothing, so the registry is not marked unsaved.
    if (it == _registryCollection.end()) return;
    _registryCollection.erase(it);
    _isRegistrySaved = false;
}

// Adds or refreshes one entry. A known name gets its new date in place and keeps its position,
// while a new key or name goes at the end, so neither is ever listed twice by this route.
void TBBaseCacherRegistry::Stamp(const std::string& key, const std::string& name, Date now) {
    auto* files = Find(key);
    if (!files) files = &_registryCollection.emplace_back(key, FileDates{}).second;
    if (auto* entry = FindIn(*files, name)) {
        entry->second = now;
    } else {
        files->emplace_back(name, now);
    }
    _isRegistrySaved = false;
}

void TBBaseCacherRegistry::UpdateEntry(const std::string& key, const std::string& name) {
    Log::Log("Updating registry.\n Cache key: " + key + "\n File name: " + name);
    Stamp(key, name, Clock::now());
}

void TBBaseCacherRegistry::UpdateEntry(const std::string& key, const std::vector<std::string>& names) {
    if (TBLogger::IsEnabled()) {
        TBLogger::Log(Log::CacherLogName, Log::Dump("Updating registry.\n Cache key: " + key + "\n File names: ", names));
    }
    // The clock is read once, so all names of this batch carry the same date and age out together.
    const auto now = Clock::now();
    for (const auto& name : names) Stamp(key, name, now);
}

void TBBaseCacherRegistry::UpdateEntry(const KeyedNames& entries) {
    for (const auto& [key, names] : entries) UpdateEntry(key, names);
}

void TBBaseCacherRegistry::RemoveEntry(const std::string& key, const std::string& name) {
    // The list form does the work; it logs a list of one in the singular wording.
    RemoveEntry(key, std::vector<std::string>{name});
}

void TBBaseCacherRegistry::RemoveEntry(const std::string& key, const std::vector<std::string>& names) {
    if (names.size() == 1) {
        Log::Log("Removing from registry.\n Cache key: " + key + "\n File name: " + names.front());
    } else if (TBLogger::IsEnabled()) {
        TBLogger::Log(Log::CacherLogName, Log::Dump("Removing from registry.\n Cache key: " + key + "\n File names: ", names));
    }
    auto* files = Find(key);
    if (!files) return;
    // Names that are not registered are ignored, and so are repeated ones.
    std::erase_if(*files, [&](const auto& entry) { return std::find(names.begin(), names.end(), entry.first) != names.end(); });
    // This destroys the element that files points to, so files must not be used after it.
    if (files->empty()) EraseRegistryKey(key);
    _isRegistrySaved = false;
}

void TBBaseCacherRegistry::RemoveEntry(const KeyedNames& entries) {
    for (const auto& [key, names] : entries) RemoveEntry(key, names);
}

bool TBBaseCacherRegistry::IsEntryRegistered(const std::string& key, const std::string& name) const {
    const auto* files = Find(key);
    return files && FindIn(*files, name);
}

bool TBBaseCacherRegistry::IsEntryRegistered(const std::string& key, const std::vector<std::string>& names,
                                             std::vector<std::string>& notRegistered) const {
    // The output is replaced, not appended to. An unknown key puts every name in it, and an empty
    // list of names counts as registered.
    notRegistered.clear();
    for (const auto& name : names) {
        if (!IsEntryRegistered(key, name)) notRegistered.push_back(name);
    }
    return notRegistered.empty();
}

bool TBBaseCacherRegistry::IsEntryRegistered(const KeyedNames& entries, KeyedNames& notRegistered) const {
    notRegistered.clear();
    for (const auto& [key, names] : entries) {
        std::vector<std::string> missing;
        if (!IsEntryRegistered(key, names, missing)) notRegistered.emplace_back(key, std::move(missing));
    }
    return notRegistered.empty();
}

// Only the registry changes here; no file is touched, and the returned names tell the caller which
// entries went. Names are copied out before the erase destroys them, and both passes compare with
// the same fixed cutoff, so they pick the same entries.
TBBaseCacherRegistry::KeyedNames TBBaseCacherRegistry::ClearOutdatedEntries() {
    Log::Log("Trying to remove outdated entries from registry");
    KeyedNames removed;
    for (auto& [key, files] : _registryCollection) {
        std::vector<std::string> names;
        for (const auto& [name, date] : files) {
            if (AssertDateOutdated(date)) names.push_back(name);
        }
        if (names.empty()) continue;
        std::erase_if(files, [&](const auto& entry) { return AssertDateOutdated(entry.second); });
        removed.emplace_back(key, std::move(names));
        _isRegistrySaved = false;
    }
    // Emptied keys go after the loop, because erasing from the collection inside it would
    // invalidate its iterators.
    std::erase_if(_registryCollection, [](const auto& entry) { return entry.second.empty(); });
    if (TBLogger::IsEnabled()) TBLogger::Log(Log::CacherLogName, Log::Dump("Removed outdated entries", removed));
    return removed;
}

std::vector<std::string> TBBaseCacherRegistry::GetRegisteredCacheKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _registryCollection) keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> TBBaseCacherRegistry::GetRegisteredFileNames(const std::string& key) const {
    std::vector<std::string> names;
    if (const auto* files = Find(key)) {
        for (const auto& entry : *files) names.push_back(entry.first);
    }
    return names;
}

// An unknown key and an unknown name both give nullopt.
std::optional<TBBaseCacherRegistry::Date> TBBaseCacherRegistry::GetEntryDate(const std::string& key,
                                                                             const std::string& name) const {
    const auto* files = Find(key);
    const auto* entry = files ? FindIn(*files, name) : nullptr;
    return entry ? std::optional<Date>(entry->second) : std::nullopt;
}

}  // namespace TB::Base
