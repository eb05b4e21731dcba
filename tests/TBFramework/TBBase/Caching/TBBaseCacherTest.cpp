/*
 * Exercises a file cache made of two halves that must agree: files under a folder per key, and a
 * registry of dates stored in PlayerPrefs. An entry counts as cached when the registry knows it
 * and its file exists. The first Instance call of a process loads the registry and reconciles it
 * with the disk, so tests that prepare a start put files and registry in place, restart, and then
 * ask for the instance. Changes to the registry stay in memory until a pause or quit saves them.
 */
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>

#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using TB::Base::TBBaseCacher;
using TB::Base::TBBaseCacherRegistry;

class TBBaseCacherTest : public engine::testing::EngineTest {
protected:
    fs::path Root() const { return dataPath() / "TBBaseCacher"; }
    // Writes past the cacher, so the file is on disk but not in the registry.
    void PutFile(const fs::path& path, const std::string& bytes = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A registry stored by an earlier run, then a fresh process.
    void StoreRegistryAndRestart(const std::string& json) {
        engine::PlayerPrefs::SetString(TBBaseCacherRegistry::GetPrefsKey(), json);
        // The text must be saved before Restart, since the new process reads the stored
        // preferences.
        engine::PlayerPrefs::Save();
        Restart();
    }
    // Builds dates relative to now, so the entry ages in the expiry test do not depend on the day
    // it runs.
    static std::string DaysAgo(int days) {
        return TBBaseCacherRegistry::FormatDate(TBBaseCacherRegistry::Clock::now() - std::chrono::hours(24 * days));
    }
};

TEST_F(TBBaseCacherTest, WritesReadsAndReplacesFilesUnderTheirUnescapedNames) {
    auto* cacher = TBBaseCacher::Instance();
    EXPECT_TRUE(log().Contains("Rebuilding registry")) << "a fresh install has no registry";
    EXPECT_TRUE(cacher->Registry().IsRegistrySaved()) << "nothing to save";

    // The name is unescaped before it becomes a path: "%20" and "+" both turn into a space and
    // ".tbc" is appended, which gives "a b c.png.tbc".
    ASSERT_TRUE(cacher->WriteToCache("news", "a%20b+c.png", "first"));
    EXPECT_TRUE(fs::exists(Root() / "news" / "a b c.png.tbc"));
    EXPECT_TRUE(cacher->IsCached("news", "a b c.png"));
    EXPECT_TRUE(cacher->IsCached("news", "a%20b%20c.png")) << "escaped and plain names are one entry";
    ASSERT_TRUE(cacher->WriteToCache("news", "a b c.png", "second"));
    EXPECT_TRUE(log().Contains("Deleting previously cached file."));
    std::string bytes;
    ASSERT_TRUE(cacher->ReadFromCacheNonAsync("news", "a%20b+c.png", bytes));
    EXPECT_EQ(bytes, "second");
    // Two writes have changed the registry since the start, and nothing has saved it yet.
    EXPECT_FALSE(cacher->Registry().IsRegistrySaved());

    // The flag and the value are kept apart because an empty optional is itself a possible answer;
    // the flag alone tells whether the callback ran.
    std::optional<std::string> read;
    bool answered = false;
    ASSERT_TRUE(cacher->ReadFromCache("news", "a b c.png", [&](std::optional<std::string> b) {
        answered = true;
        read = std::move(b);
    }));
    EXPECT_FALSE(answered) << "the answer comes in a later frame";
    ASSERT_TRUE(StepUntilRealTime([&] { return answered; }));
    EXPECT_EQ(read, "second");

    // This file appears after the start's reconciliation, so the registry has no entry for it. The
    // read returns false and must not run its callback.
    PutFile(Root() / "news" / "stray.tbc");
    EXPECT_FALSE(cacher->ReadFromCache("news", "stray", [&](std::optional<std::string>) { FAIL(); }))
        << "a file the registry does not know is not cached";
    EXPECT_TRUE(cacher->RemoveFileFromCache("news", "a b c.png"));
    EXPECT_FALSE(cacher->IsCached("news", "a b c.png")) << "the registry still names it, the file is gone";
    EXPECT_TRUE(cacher->RemoveFileFromCache("news", "never-there")) << "a missing file counts as removed";
}

// Downloads cached as they arrive write on a worker: the entry is cached only once its file is
// whole, and a write that fails or names a place outside the cache says so and caches nothing.
TEST_F(TBBaseCacherTest, AWriteInTheBackgroundIsCachedOnceItsFileIsWritten) {
    auto* cacher = TBBaseCacher::Instance();
    // Three states are told apart: empty means no answer yet, true means written, false means
    // failed or refused.
    std::optional<bool> written;
    cacher->WriteToCacheInBackground("icons", "app%201.png", "picture", [&](bool ok) { written = ok; });
    EXPECT_FALSE(written) << "answered in a later frame";
    EXPECT_FALSE(cacher->IsCached("icons", "app 1.png")) << "not cached before it is written";
    ASSERT_TRUE(StepUntilRealTime([&] { return written.has_value(); }, 60.0));
    EXPECT_EQ(written, true);
    EXPECT_TRUE(cacher->IsCached("icons", "app 1.png"));
    std::string bytes;
    ASSERT_TRUE(cacher->ReadFromCacheNonAsync("icons", "app 1.png", bytes));
    EXPECT_EQ(bytes, "picture");

    // Emptied before each further write; otherwise the wait would end at once on the previous
    // answer.
    written.reset();
    cacher->WriteToCacheInBackground("icons", "app 1.png", "newer", [&](bool ok) { written = ok; });
    ASSERT_TRUE(StepUntilRealTime([&] { return written.has_value(); }, 60.0));
    // Overwriting takes the same route as the direct write: the old file is deleted and the new
    // bytes take its place.
    EXPECT_TRUE(log().Contains("Deleting previously cached file."));
    ASSERT_TRUE(cacher->ReadFromCacheNonAsync("icons", "app 1.png", bytes));
    EXPECT_EQ(bytes, "newer");

    // A folder where the file should be: the write fails and the entry stays uncached.
    fs::create_directories(Root() / "icons" / "blocked.png.tbc" / "inside");
    written.reset();
    cacher->WriteToCacheInBackground("icons", "blocked.png", "x", [&](bool ok) { written = ok; });
    ASSERT_TRUE(StepUntilRealTime([&] { return written.has_value(); }, 60.0));
    EXPECT_EQ(written, false);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Unable to write a file to cache.")) << log().Dump();
    EXPECT_FALSE(cacher->IsCached("icons", "blocked.png"));

    written.reset();
    // No frame is stepped between the call and the check, so a refused name gets its answer inside
    // the call, unlike a write that reaches the worker.
    cacher->WriteToCacheInBackground("icons", "../outside.png", "x", [&](bool ok) { written = ok; });
    EXPECT_EQ(written, false) << "refused at once";
    EXPECT_FALSE(fs::exists(Root() / "outside.png.tbc"));
}

TEST_F(TBBaseCacherTest, HostileKeysAndNamesNeverReachOutsideTheCache) {
    // One victim carries the cache's extension and one does not, so an escape is noticed whether
    // or not ".tbc" is appended to the path.
    PutFile(dataPath() / "victim.tbc", "keep");
    PutFile(dataPath() / "victim", "keep");
    auto* cacher = TBBaseCacher::Instance();
    // A valid entry under the same key, used at the end to show that the refusals left the real
    // content alone.
    ASSERT_TRUE(cacher->WriteToCache("k", "inside", "ok"));
    // The cases cover parent folders, absolute paths, both kinds of slash, an escaped null
    // character and empty parts. Several are harmless as written and turn bad only once unescaped:
    // "..%2F..%2Fvictim" becomes "../../victim". The check must therefore look at the unescaped
    // name.
    const std::vector<std::pair<std::string, std::string>> hostile = {
        {"..", "victim"},          {"k", "..%2F..%2Fvictim"}, {"k", "%2E%2E"},       {"../k", "x"},
        {"k/..", "x"},             {"/tmp", "x"},             {"k", "a%2Fb"},        {"k", "a\\b"},
        {"k", "%00x"},             {"", "x"},                 {"k", ""},             {"k", "."},
        {"k", "%2Fetc%2Fpasswd"},  {"k\\..", "x"},
    };
    for (const auto& [key, name] : hostile) {
        SCOPED_TRACE(key + " | " + name);
        // An empty path is the sign of a refusal, and each operation below must turn it into
        // false.
        EXPECT_EQ(TBBaseCacher::GetCacheFilePath(key, name), "");
        EXPECT_FALSE(cacher->WriteToCache(key, name, "evil"));
        EXPECT_FALSE(cacher->IsCached(key, name));
        std::string bytes;
        EXPECT_FALSE(cacher->ReadFromCacheNonAsync(key, name, bytes));
        // Unlike a missing file, which counts as removed, a refused name reports false.
        EXPECT_FALSE(cacher->RemoveFileFromCache(key, name));
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Refused a cache key or file name that leaves the cache folder."));
    // Clearing a key deletes content, so this key would hit the data folder itself if it were
    // followed.
    cacher->ClearCache("..");
    std::string kept;
    std::ifstream(dataPath() / "victim.tbc") >> kept;
    EXPECT_EQ(kept, "keep");
    EXPECT_TRUE(fs::exists(dataPath() / "victim"));
    EXPECT_TRUE(cacher->IsCached("k", "inside"));
}

TEST_F(TBBaseCacherTest, StartReconcilesTheRegistryWithTheDiskAndExpiresFilesUnusedFor14Days) {
    // The three files stand for an expired entry, one still within the limit, and one the stored
    // registry does not mention.
    PutFile(Root() / "promo" / "old.tbc");
    PutFile(Root() / "promo" / "recent.tbc");
    PutFile(Root() / "promo" / "unregistered.tbc");
    // The name lacks the ".tbc" ending, so it is not taken for an entry, but it does keep its
    // folder from being empty.
    PutFile(Root() / "empty" / ".keep-not-a-cache-file");
    fs::create_directories(Root() / "hollow");
    PutFile(dataPath() / "outside.tbc", "keep");
    // With the limit at 14 days, 15 days goes and 13 days stays. "deleted" has a recent date but
    // no file, and the ".." key points at outside.tbc, whose age of 30 days would have it deleted
    // if the path were followed.
    StoreRegistryAndRestart(R"({"promo": {"old": ")" + DaysAgo(15) + R"(", "recent": ")" + DaysAgo(13) +
                            R"(", "deleted": ")" + DaysAgo(1) + R"("}, "..": {"outside": ")" + DaysAgo(30) + R"("}})");
    auto* cacher = TBBaseCacher::Instance();
    auto& registry = cacher->Registry();
    EXPECT_FALSE(fs::exists(Root() / "promo" / "old.tbc")) << "unused for 15 days";
    EXPECT_FALSE(registry.IsEntryRegistered("promo", "old"));
    EXPECT_TRUE(cacher->IsCached("promo", "recent")) << "13 days stays";
    EXPECT_FALSE(registry.IsEntryRegistered("promo", "deleted")) << "its file is gone";
    EXPECT_TRUE(cacher->IsCached("promo", "unregistered")) << "registered with the start's time";
    EXPECT_GT(*registry.GetEntryDate("promo", "unregistered"), TBBaseCacherRegistry::Clock::now() - std::chrono::minutes(1));
    EXPECT_FALSE(fs::exists(Root() / "hollow")) << "an empty key folder goes";
    EXPECT_TRUE(fs::exists(Root() / "empty" / ".keep-not-a-cache-file"));
    EXPECT_TRUE(log().Contains("Unable to remove an empty directory from the cache content. Directory name: empty"));
    EXPECT_TRUE(fs::exists(dataPath() / "outside.tbc")) << "an entry naming a place outside is dropped, not followed";
    // Keys without entries leave the registry as well, so "empty" and ".." are gone and "promo"
    // alone remains.
    EXPECT_EQ(registry.GetRegisteredCacheKeys(), std::vector<std::string>{"promo"});
    // The reconciliation changed the loaded registry, so it counts as unsaved until the next pause
    // or quit.
    EXPECT_FALSE(registry.IsRegistrySaved());
}

TEST_F(TBBaseCacherTest, ACorruptRegistryIsSetAsideAndRebuiltFromTheDisk) {
    PutFile(Root() / "wechat" / "qr.tbc", "png");
    // The JSON is cut off and its date is no date either, so loading has to fail.
    StoreRegistryAndRestart("{\"wechat\": {\"qr\": \"not a date\"");
    auto* cacher = TBBaseCacher::Instance();
    for (const char* line : {"Loading registry failed", "Erasing registry", "Rebuilding registry"}) {
        EXPECT_TRUE(log().Contains(line)) << line;
    }
    std::string aside;
    // The text is kept byte for byte in a file in the data folder, outside the cache folder.
    ASSERT_TRUE(engine::AtomicFile::Read(dataPath() / TBBaseCacher::CorruptRegistryFileName, aside));
    EXPECT_EQ(aside, "{\"wechat\": {\"qr\": \"not a date\"");
    EXPECT_TRUE(cacher->IsCached("wechat", "qr"));
    // The stored registry is erased at once, while the rebuilt one lives in memory until the pause
    // below writes it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(TBBaseCacherRegistry::GetPrefsKey()));
    runtime().SendApplicationPause(true);
    EXPECT_TRUE(cacher->Registry().IsRegistrySaved());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(TBBaseCacherRegistry::GetPrefsKey()));

    // The next corrupt registry is set aside beside the first, never over it.
    StoreRegistryAndRestart("[]");
    TBBaseCacher::Instance();
    ASSERT_TRUE(engine::AtomicFile::Read(dataPath() / TBBaseCacher::CorruptRegistryFileName, aside));
    EXPECT_EQ(aside, "{\"wechat\": {\"qr\": \"not a date\"");
    ASSERT_TRUE(engine::AtomicFile::Read(dataPath() / (std::string(TBBaseCacher::CorruptRegistryFileName) + ".1"), aside));
    EXPECT_EQ(aside, "[]");
}

TEST_F(TBBaseCacherTest, TheRegistryIsSavedAtPauseAndAtQuitAndLoadsAgain) {
    auto* cacher = TBBaseCacher::Instance();
    ASSERT_TRUE(cacher->WriteToCache("news", "item1", "1"));
    runtime().SendApplicationPause(false);
    EXPECT_FALSE(cacher->Registry().IsRegistrySaved()) << "resuming saves nothing";
    runtime().SendApplicationPause(true);
    EXPECT_TRUE(cacher->Registry().IsRegistrySaved());
    const std::string stored = engine::PlayerPrefs::GetString(TBBaseCacherRegistry::GetPrefsKey());
    // The stored date has seven fraction digits and a numeric offset, as in
    // "2025-03-04T17:05:09.1234567+08:00".
    EXPECT_TRUE(std::regex_search(stored, std::regex(R"re("item1": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d")re")))
        << stored;

    // Added after the pause, so the quit is the one chance to store item2 before the restart.
    ASSERT_TRUE(cacher->WriteToCache("news", "item2", "2"));
    runtime().SendApplicationQuit();
    Restart();
    auto& registry = TBBaseCacher::Instance()->Registry();
    EXPECT_TRUE(log().Contains("Registry loaded"));
    EXPECT_EQ(registry.GetRegisteredFileNames("news"), (std::vector<std::string>{"item1", "item2"}))
        << "a change made after the last pause survives a quit";
}

TEST(TBBaseCacherRegistryDates, FormatAndParseRoundTripWithOffsets) {
    const auto now = TBBaseCacherRegistry::Clock::now();
    const auto text = TBBaseCacherRegistry::FormatDate(now);
    const auto back = TBBaseCacherRegistry::ParseDate(text);
    ASSERT_TRUE(back) << text;
    // Seven digits resolve 100 nanoseconds, so finer parts of the clock are lost and exact
    // equality cannot be asked for.
    EXPECT_LT(std::chrono::abs(*back - now), std::chrono::microseconds(1));
    // 17:05:09 at +08:00 is 09:05:09 in UTC, so both texts name the same instant.
    const auto east = TBBaseCacherRegistry::ParseDate("2025-03-04T17:05:09.1234567+08:00");
    const auto utc = TBBaseCacherRegistry::ParseDate("2025-03-04T09:05:09.1234567Z");
    ASSERT_TRUE(east && utc);
    EXPECT_EQ(*east, *utc);
    // Besides malformed texts, such as a month 13, a bare "+8" offset or a dot without digits, the
    // years 4050 and 0001 are refused although they are well formed.
    for (const char* bad : {"", "2025-03-04", "2025-13-04T00:00:00Z", "2025-03-04T17:05:09+8", "yesterday",
                            "2025-03-04T17:05:09.+08:00", "4050-03-04T17:05:09Z", "0001-01-01T00:00:00Z"}) {
        EXPECT_FALSE(TBBaseCacherRegistry::ParseDate(bad)) << bad;
    }
}

}  // namespace
