/*
 * Keeps, per character, the paths and addresses of a child's recorded media, and removes entries
 * together with their local files. Reads and writes of a slot go through shared helpers that pick
 * the list by cache type and check the index. CacheList holds the data, while CacheDictionary maps
 * a character id to a position in it and goes stale whenever the list is changed directly.
 * GetCacheData checks a position before using it and rebuilds the lookup when it does not fit; the
 * removing methods rebuild it once at their end. Paths are checked against the data folder before
 * deletion.
 */
#include "app/data/LessonReportCharacterCache.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/DataLinks.h"
#include "app/core/QLLogger.h"
#include "engine/core/Application.h"
#include "engine/text/Utf.h"

namespace TB::QL::DataManagement {
namespace {

namespace fs = std::filesystem;

// The slot list of the type in a const or mutable entry; null for a type that selects none.
template <class Entry>
auto* Slots(Entry& entry, CharacterCacheType type, bool urls) {
    using List = decltype(&entry.ImagePaths);
    switch (type) {
        case CharacterCacheType::WriteImage: return urls ? &entry.ImageUrls : &entry.ImagePaths;
        case CharacterCacheType::ReadVoice: return urls ? &entry.VoiceUrls : &entry.VoicePaths;
    }
    // The typed null gives this return the same pointer type as the two above, const or not, which
    // the deduced return type requires.
    return List{nullptr};
}

std::size_t SlotCount(CharacterCacheType type) {
    return type == CharacterCacheType::WriteImage ? CharacterCacheData::ImageSlots : CharacterCacheData::VoiceSlots;
}

// Checks the index against the list's real size, since a loaded list may be short. No value means
// that the slot does not exist; an empty string means that it exists but holds nothing.
std::optional<std::string> Read(const CharacterCacheData& entry, CharacterCacheType type, int index, bool urls) {
    const auto* slots = Slots(entry, type, urls);
    if (slots == nullptr || index < 0 || static_cast<std::size_t>(index) >= slots->size()) return std::nullopt;
    return (*slots)[static_cast<std::size_t>(index)];
}

// Checks the index against the nominal slot count, not the list's current size. With an image list
// loaded with one element, index 1 grows it to two and is stored, while index 2 is dropped without
// a log.
void Write(CharacterCacheData& entry, CharacterCacheType type, int index, const std::string& text, bool urls) {
    auto* slots = Slots(entry, type, urls);
    if (slots == nullptr || index < 0 || static_cast<std::size_t>(index) >= SlotCount(type)) return;
    // A list read from a file may be shorter than its slots.
    if (slots->size() < SlotCount(type)) slots->resize(SlotCount(type));
    (*slots)[static_cast<std::size_t>(index)] = text;
}

// Paths come from the save file: a file is deleted only when it lies inside the app's data
// folder (the folder itself, and anything reached through ".." or a link out of it, excluded).
bool IsInsideDataFolder(const std::string& path) {
    const std::string folder = engine::Application::persistentDataPath();
    if (folder.empty() || path.empty()) return false;
    std::error_code error;
    const fs::path file = fs::absolute(path, error);
    if (error || !file.has_filename() || file.filename() == "." || file.filename() == "..") return false;
    // Only the parent is resolved, so a file that is itself a link is judged by where the link
    // lies. The weak form also accepts a folder that does not exist.
    const fs::path parent = fs::weakly_canonical(file.parent_path(), error);
    if (error) return false;
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error) return false;
    // Compares whole path components, because a plain text prefix would let /data/app2 pass for
    // the root /data/app. With that root, the parent /data/app/img matches all components and is
    // accepted, while /data/app2 differs at the last one.
    auto r = root.begin();
    auto p = parent.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the trailing separator of a folder path
        if (p == parent.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> CharacterCacheData::GetFilePath(CharacterCacheType cacheType, int index) const {
    return Read(*this, cacheType, index, false);
}

void CharacterCacheData::SetFilePath(CharacterCacheType cacheType, int index, const std::string& path) {
    Write(*this, cacheType, index, path, false);
}

std::optional<std::string> CharacterCacheData::GetFileUrl(CharacterCacheType cacheType, int index) const {
    return Read(*this, cacheType, index, true);
}

void CharacterCacheData::SetFileUrl(CharacterCacheType cacheType, int index, const std::string& url) {
    Write(*this, cacheType, index, url, true);
}

bool CharacterCacheData::HasPathValue(CharacterCacheType cacheType, int index, bool checkFileExist) {
    const auto path = GetFilePath(cacheType, index);
    if (!path || path->empty()) return false;
    if (!checkFileExist) return true;
    std::error_code error;
    // The overload with an error code does not throw; a check that fails is handled like a missing
    // file.
    if (fs::exists(*path, error)) return true;
    QLLogger::Log("CharacterCacheData", "local cache file has been removed.", QLLogger::Type::Log);
    // Once cleared, the slot no longer counts as pending in CanUpload.
    SetFilePath(cacheType, index, "");
    return false;
}

bool CharacterCacheData::HasUrlValue(CharacterCacheType cacheType, int index) const {
    const auto url = GetFileUrl(cacheType, index);
    return url && !url->empty();
}

bool CharacterCacheData::CanUpload() const {
    // A slot is pending when it has a path but no address. An entry with all slots empty therefore
    // gives true, and one picture with a path and an empty address makes the result false.
    auto pending = [this](CharacterCacheType type, int index) {
        const auto path = GetFilePath(type, index);
        return path && !path->empty() && !HasUrlValue(type, index);
    };
    return !pending(CharacterCacheType::WriteImage, 0) && !pending(CharacterCacheType::WriteImage, 1) &&
           !pending(CharacterCacheType::ReadVoice, 0);
}

void LessonReportCharacterCache::RecoverDictionary() {
    CacheDictionary.clear();
    for (std::size_t i = 0; i < CacheList.size(); ++i) {
        // try_emplace keeps the position already stored, so the first of equal ids wins, as it
        // does in the linear search of FindCacheData.
        if (!CacheDictionary.try_emplace(CacheList[i].CharacterId, i).second) {
            QLLogger::Log("LessonReportCharacterCache",
                          "character " + std::to_string(CacheList[i].CharacterId) +
                              " has more than one cache entry; the first one is used.",
                          QLLogger::Type::Error);
        }
    }
}

// The returned reference points into the vector, so a later call that adds or removes entries can
// invalidate it. Don't hold it across such calls.
CharacterCacheData& LessonReportCharacterCache::GetCacheData(int characterId) {
    if (auto it = CacheDictionary.find(characterId); it != CacheDictionary.end() && it->second < CacheList.size() &&
                                                     CacheList[it->second].CharacterId == characterId) {
        return CacheList[it->second];
    }
    // The lookup may be stale when the list was filled without RecoverDictionary.
    RecoverDictionary();
    if (auto it = CacheDictionary.find(characterId); it != CacheDictionary.end()) return CacheList[it->second];
    // The size before the append is the index of the new entry: with three entries it stores 3,
    // and the entry then lands at index 3. Swapping the two steps would store a position one too
    // high.
    CacheDictionary.emplace(characterId, CacheList.size());
    return CacheList.emplace_back(characterId);
}

// Creates the entry for an unknown character even when the index selects no slot and nothing is
// written.
void LessonReportCharacterCache::SetFilePath(int characterId, CharacterCacheType cacheType, int index,
                                             const std::string& path) {
    GetCacheData(characterId).SetFilePath(cacheType, index, path);
}

void LessonReportCharacterCache::SetFileUrl(int characterId, CharacterCacheType cacheType, int index,
                                            const std::string& url) {
    GetCacheData(characterId).SetFileUrl(cacheType, index, url);
}

const CharacterCacheData* LessonReportCharacterCache::FindCacheData(int characterId) const {
    // Searches the list itself, so the result does not depend on the lookup being up to date.
    const auto it = std::find_if(CacheList.begin(), CacheList.end(),
                                 [characterId](const CharacterCacheData& entry) { return entry.CharacterId == characterId; });
    return it != CacheList.end() ? &*it : nullptr;
}

CharacterCacheData* LessonReportCharacterCache::FindCacheData(int characterId) {
    // Casting const away is valid because this overload runs on a non-const object.
    return const_cast<CharacterCacheData*>(std::as_const(*this).FindCacheData(characterId));
}

// A character without an entry gives false, unlike an entry with empty slots.
bool LessonReportCharacterCache::CanUpload(int characterId) const {
    const CharacterCacheData* entry = FindCacheData(characterId);
    return entry && entry->CanUpload();
}

void LessonReportCharacterCache::DeleteLocalFiles(const CharacterCacheData& entry) const {
    // These pairs mirror ImageSlots and VoiceSlots, as do the checks in
    // CharacterCacheData::CanUpload; a new slot has to be added in both places.
    for (const auto& [type, index] : {std::pair{CharacterCacheType::WriteImage, 0}, std::pair{CharacterCacheType::WriteImage, 1},
                                      std::pair{CharacterCacheType::ReadVoice, 0}}) {
        const auto path = entry.GetFilePath(type, index);
        if (!path || path->empty()) continue;
        if (!IsInsideDataFolder(*path)) {
            QLLogger::Log("LessonReportCharacterCache",
                          "a cached file of character " + std::to_string(entry.CharacterId) +
                              " lies outside the app's data folder and is left alone: " + engine::Utf::LogExcerpt(*path, 200),
                          QLLogger::Type::Error);
            continue;
        }
        DataLinks::DeleteRecordFile(*path);
    }
}

// Leaves CacheDictionary stale, since erasing shifts later positions; callers must run
// RecoverDictionary afterwards.
void LessonReportCharacterCache::RemoveEntries(int characterId) {
    const auto it = std::find_if(CacheList.begin(), CacheList.end(),
                                 [characterId](const CharacterCacheData& entry) { return entry.CharacterId == characterId; });
    if (it == CacheList.end()) return;
    // Must come before the erase, which destroys the entry that holds the paths.
    DeleteLocalFiles(*it);
    std::erase_if(CacheList, [characterId](const CharacterCacheData& entry) { return entry.CharacterId == characterId; });
}

void LessonReportCharacterCache::RemoveCharacterCache(int characterId) {
    RemoveEntries(characterId);
    RecoverDictionary();
}

void LessonReportCharacterCache::RemoveCacheAfterLesson(int lessonId) {
    // Ids are collected first because erasing inside the loop would invalidate its iterators.
    std::vector<int> removed;
    for (const auto& entry : CacheList) {
        LessonConfigs lesson;
        // The lesson itself is kept: with lessonId 10, a character of lesson 11 goes and one of
        // lesson 10 stays. Characters for which no lesson is found stay too.
        if (LessonConfigsContainer::GetConfigsByCharacterId(entry.CharacterId, lesson) && lesson.ID > lessonId) {
            removed.push_back(entry.CharacterId);
        }
    }
    // An id collected twice does no harm, as the second call finds no entry and returns.
    for (int id : removed) RemoveEntries(id);
    RecoverDictionary();
}

}  // namespace TB::QL::DataManagement
