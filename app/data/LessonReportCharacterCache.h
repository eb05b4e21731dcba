#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Json.h"

namespace TB::QL::DataManagement {

enum class CharacterCacheType { WriteImage = 0, ReadVoice = 1 };

// The media a child made while learning one character, for the learning report: two written-
// character pictures and one reading recording, each a local file and, once uploaded, an address.
// A slot is (cache type, index); a type or index that selects no slot reads as none and takes no
// write.
struct CharacterCacheData {
    static constexpr std::size_t ImageSlots = 2;
    static constexpr std::size_t VoiceSlots = 1;

    int32_t CharacterId = 0;
    std::vector<std::string> ImagePaths = std::vector<std::string>(ImageSlots);
    std::vector<std::string> VoicePaths = std::vector<std::string>(VoiceSlots);
    std::vector<std::string> ImageUrls = std::vector<std::string>(ImageSlots);
    std::vector<std::string> VoiceUrls = std::vector<std::string>(VoiceSlots);
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    CharacterCacheData() = default;
    explicit CharacterCacheData(int32_t characterId) : CharacterId(characterId) {}

    std::optional<std::string> GetFilePath(CharacterCacheType cacheType, int index) const;
    void SetFilePath(CharacterCacheType cacheType, int index, const std::string& path);
    std::optional<std::string> GetFileUrl(CharacterCacheType cacheType, int index) const;
    void SetFileUrl(CharacterCacheType cacheType, int index, const std::string& url);
    // Whether the path slot holds a text. With checkFileExist a path whose file has gone is
    // logged, cleared and answered false.
    bool HasPathValue(CharacterCacheType cacheType, int index, bool checkFileExist);
    bool HasUrlValue(CharacterCacheType cacheType, int index) const;
    // No slot holds a local file without its address.
    bool CanUpload() const;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(CharacterCacheData, unknownMembers, CharacterId, ImagePaths, VoicePaths, ImageUrls, VoiceUrls)
ENGINE_JSON_REQUIRED(CharacterCacheData, CharacterId)

// The report media of one child, per character. Only CacheList is saved; the lookup is rebuilt
// by RecoverDictionary after a load. The local files belong to the cache: they are deleted with
// their character's entry, but only when they lie inside the app's own data folder, since their
// paths come from the save file. Main thread only.
class LessonReportCharacterCache {
public:
    std::vector<CharacterCacheData> CacheList;
    // What a newer app's file holds beside these, written back as it was.
    engine::JsonUnknownMembers unknownMembers;

    void RecoverDictionary();
    // The entry of the character, or a new empty one added to the list.
    CharacterCacheData& GetCacheData(int characterId);
    // The entry of the character, or null; adds nothing.
    CharacterCacheData* FindCacheData(int characterId);
    const CharacterCacheData* FindCacheData(int characterId) const;
    void SetFilePath(int characterId, CharacterCacheType cacheType, int index, const std::string& path);
    void SetFileUrl(int characterId, CharacterCacheType cacheType, int index, const std::string& url);
    bool CanUpload(int characterId) const;
    void RemoveCharacterCache(int characterId);
    // Removes the entries of characters first taught by a lesson above the id.
    void RemoveCacheAfterLesson(int lessonId);

private:
    void RemoveEntries(int characterId);
    void DeleteLocalFiles(const CharacterCacheData& entry) const;

    // Character id to its index in CacheList.
    std::unordered_map<int32_t, std::size_t> CacheDictionary;
};
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(LessonReportCharacterCache, unknownMembers, CacheList)

}  // namespace TB::QL::DataManagement
