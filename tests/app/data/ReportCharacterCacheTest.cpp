/*
 * Tests the cache of picture and voice files kept per character: first single entries with their
 * numbered slots, then the list of entries and its lookup by character id. A slot pairs a local
 * path with an upload address, and an entry may upload once no filled path lacks its address. The
 * tests write real files under the data folder, so removal and gone-file checks act on the disk,
 * and the captured log shows what was reported.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ProgressFixture.h"
#include "app/data/LessonReportCharacterCache.h"

using namespace TB::QL;
using namespace TB::QL::DataManagement;
namespace fs = std::filesystem;
using Cache = CharacterCacheType;

namespace {

class ReportCharacterCacheTest : public ProgressFixture {
protected:
    // Makes the folder before the file, so a test needs no set-up of its own, and returns the path
    // as the string the cache stores.
    std::string MediaFile(const std::string& name) {
        const fs::path path = dataPath() / "Media" / name;
        fs::create_directories(path.parent_path());
        WriteFile(path, "picture");
        return path.string();
    }
};

TEST_F(ReportCharacterCacheTest, AnEntryCanUploadOnceEveryLocalFileHasItsAddress) {
    CharacterCacheData entry(3);
    EXPECT_TRUE(entry.CanUpload()) << "no slot filled";
    entry.SetFilePath(Cache::WriteImage, 1, "/somewhere/b.png");
    EXPECT_FALSE(entry.CanUpload());
    entry.SetFileUrl(Cache::WriteImage, 1, "https://cdn.example/b.png");
    EXPECT_TRUE(entry.CanUpload());
    entry.SetFilePath(Cache::ReadVoice, 0, "/somewhere/v.wav");
    EXPECT_FALSE(entry.CanUpload());

    // An entry has two image slots and one voice slot, so image 2 and voice 1 lie past the end:
    // reads answer nullopt and writes are dropped.
    EXPECT_EQ(entry.GetFilePath(Cache::WriteImage, 1), "/somewhere/b.png");
    EXPECT_EQ(entry.GetFilePath(Cache::WriteImage, 2), std::nullopt) << "no third picture";
    EXPECT_EQ(entry.GetFilePath(static_cast<Cache>(7), 0), std::nullopt) << "a type that selects nothing";
    entry.SetFilePath(static_cast<Cache>(7), 0, "x");
    entry.SetFileUrl(Cache::ReadVoice, 1, "x");
    EXPECT_FALSE(entry.HasUrlValue(Cache::ReadVoice, 1));
    EXPECT_FALSE(entry.HasPathValue(Cache::WriteImage, 0, false));
    // With false the stored text alone counts: nothing here creates /somewhere/b.png, yet the slot
    // answers true.
    EXPECT_TRUE(entry.HasPathValue(Cache::WriteImage, 1, false));

    LessonReportCharacterCache cache;
    EXPECT_FALSE(cache.CanUpload(3)) << "no entry";
    // Setting a value for an unknown id creates its entry. An address without a local path leaves
    // nothing to upload, so the entry is ready.
    cache.SetFileUrl(3, Cache::WriteImage, 0, "u");
    EXPECT_TRUE(cache.CanUpload(3));
    EXPECT_EQ(cache.CacheList.size(), 1u);
    // Compares addresses: the lookup must hand out the element of the list, not a copy, or changes
    // would miss what is saved.
    EXPECT_EQ(&cache.GetCacheData(3), &cache.CacheList[0]);
}

TEST_F(ReportCharacterCacheTest, AGoneRecordingIsLoggedOnceAndCleared) {
    CharacterCacheData entry(5);
    const std::string voice = MediaFile("voice.wav");
    entry.SetFilePath(Cache::ReadVoice, 0, voice);
    EXPECT_TRUE(entry.HasPathValue(Cache::ReadVoice, 0, true));
    fs::remove(voice);
    EXPECT_FALSE(entry.HasPathValue(Cache::ReadVoice, 0, true));
    // The first call clears the slot, so the second finds no path to check and the log line stays
    // at one.
    EXPECT_FALSE(entry.HasPathValue(Cache::ReadVoice, 0, true));
    EXPECT_EQ(log().Count("QLLog-CharacterCacheData</color>: local cache file has been removed."), 1);
    EXPECT_EQ(entry.GetFilePath(Cache::ReadVoice, 0), "");
}

TEST_F(ReportCharacterCacheTest, RemovingEntriesDeletesTheirFilesOnlyInsideTheAppsFolder) {
    LessonReportCharacterCache cache;
    const std::string first = MediaFile("1a.png");
    const std::string second = MediaFile("1b.png");
    cache.SetFilePath(1, Cache::WriteImage, 0, first);
    cache.SetFilePath(1, Cache::WriteImage, 1, second);
    cache.SetFilePath(1, Cache::ReadVoice, 0, (dataPath() / "Media" / "missing.wav").string());
    const fs::path outside = dataPath().parent_path() / "outside.png";
    WriteFile(outside, "not the app's");
    cache.SetFilePath(6, Cache::WriteImage, 0, outside.string());
    // Spelled through the data folder but naming the same outside file, so comparing the start of
    // the text would not be enough.
    cache.SetFilePath(6, Cache::WriteImage, 1, (dataPath() / "Media" / ".." / ".." / "outside.png").string());
    // The data folder itself also counts as outside. With the two paths of character 6 this makes
    // the three errors counted below.
    cache.SetFilePath(7, Cache::WriteImage, 0, dataPath().string());
    cache.SetFileUrl(77, Cache::WriteImage, 0, "taught by no lesson");

    cache.RemoveCharacterCache(1);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(cache.CacheList.size(), 3u);
    cache.RemoveCharacterCache(42);

    // Entries 6, 7 and 77 are left here; 6 and 7 go although their files are refused deletion.
    cache.RemoveCacheAfterLesson(0);
    ASSERT_EQ(cache.CacheList.size(), 1u) << "every character some lesson teaches goes";
    EXPECT_EQ(cache.CacheList[0].CharacterId, 77);
    EXPECT_TRUE(fs::exists(outside)) << "a path out of the app's folder is never deleted";
    EXPECT_TRUE(fs::is_directory(dataPath()));
    EXPECT_EQ(log().Count(engine::LogType::Error, "lies outside the app's data folder and is left alone"), 3);
}

TEST_F(ReportCharacterCacheTest, TheLookupIsRebuiltFromTheSavedList) {
    LessonReportCharacterCache cache;
    ASSERT_TRUE(engine::Json::FromJson(R"({"CacheList":[{"CharacterId":4,"ImagePaths":["a"]},{"CharacterId":9}]})", cache));
    // Reading the JSON fills the list; the lookup by id is built from it here. A size still at 2
    // shows that id 9 was found, not added again.
    cache.RecoverDictionary();
    EXPECT_EQ(cache.GetCacheData(9).CharacterId, 9);
    EXPECT_EQ(cache.CacheList.size(), 2u);
    cache.SetFilePath(4, Cache::WriteImage, 1, "b");
    EXPECT_EQ(cache.GetCacheData(4).ImagePaths, (std::vector<std::string>{"a", "b"})) << "a short list gets its slots";
    EXPECT_EQ(engine::Json::ToJson(CharacterCacheData(2)),
              R"({"CharacterId":2,"ImagePaths":["",""],"VoicePaths":[""],"ImageUrls":["",""],"VoiceUrls":[""]})");
}

}  // namespace
