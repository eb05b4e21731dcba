/*
 * Exercises a typed key-value store that lives in static state and is kept as one JSON file in the
 * application's data folder. The file is loaded on the first access after a reset, so a typical
 * test prepares the file or saves values, resets the store, and lets a getter or setter trigger
 * the load. Results are judged by the values read, the exact file text, the files beside it and
 * the log lines caught by a sink. Because store, data path and sinks are shared by the whole
 * process, the fixture resets them on both sides of a test.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/GoneProcess.h"
#include "engine/testing/UnreadableFiles.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileRecovery.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/StaticState.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::AtomicFile;
using engine::PlayerPrefs;

using engine::testing::FileSizeLimit;

// A fresh data folder, default application state, empty preferences and a captured error log.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "playerprefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        // Both resets come before the data path is set, so the path holds when the store is first
        // accessed and that access loads from the new folder.
        Application::Reset();
        PlayerPrefs::Reset();
        Application::SetPersistentDataPath(_dir.string());
        // Errors alone are collected here; tests that look at warnings add a sink of their own.
        // The lambda holds `this`, so TearDown has to remove it before the fixture is destroyed.
        _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string& message) {
            if (type == engine::LogType::Error) _errors.push_back(message);
        });
    }
    void TearDown() override {
        engine::Debug::RemoveSink(_sink);
        // Drops values a test left unsaved, which would otherwise still be in the static store
        // when the next test starts.
        PlayerPrefs::Reset();
        Application::Reset();
        std::error_code ec;
        fs::permissions(_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_dir, ec);
    }

    // What a restart does to the store: forget it and load from disk on next access.
    static void Restart() { PlayerPrefs::Reset(); }

    // The name the store gives its file inside the data path. Tests that plant a damaged file and
    // those that look at a saved one both depend on it.
    fs::path File() const { return _dir / "PlayerPrefs.json"; }

    static std::string Contents(const fs::path& path) {
        std::string out;
        EXPECT_TRUE(AtomicFile::Read(path, out)) << path;
        return out;
    }

    fs::path _dir;
    std::vector<std::string> _errors;
    int _sink = 0;
};

TEST_F(PlayerPrefsTest, EachTypeIsStoredAndReadStrictly) {
    PlayerPrefs::SetInt("count", 7);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Mia");

    EXPECT_EQ(PlayerPrefs::GetInt("count"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_TRUE(PlayerPrefs::HasKey("count") && PlayerPrefs::HasKey("volume") && PlayerPrefs::HasKey("name"));

    // Another type's getter answers its default, even where a conversion would be natural.
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    // Without a default of the caller's, a string getter answers "" and an integer getter 0, so a
    // wrong type looks the same as an empty value; HasKey tells them apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("volume"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("name", 2.0f), 2.0f);

    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesTheValue) {
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetString("level", "three");
    // A key holds one value of one type: after the string is set the integer is gone, not kept
    // beside it.
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("level"), "three");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();

    PlayerPrefs::DeleteKey("b");
    // Deleting a key that was never set is no error and changes nothing.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("c"));
    // Deleting everything still leaves a file, holding an empty object, so the restart above reads
    // a valid store with no entries.
    EXPECT_EQ(Contents(File()), "{}");
}

TEST_F(PlayerPrefsTest, SavedFileListsKeysInInsertionOrderWithShortestFloats) {
    PlayerPrefs::SetInt("first", 1);
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::DeleteKey("first");
    PlayerPrefs::SetString("name", "Mia \"M\"");
    PlayerPrefs::SetInt("level", 4);  // an overwrite keeps its place
    PlayerPrefs::SetInt("first", 2);  // a re-added key goes to the end
    PlayerPrefs::Save();

    // The steps above give level, volume, name, first. 0.1f is about 0.100000001490116 as a
    // double, but 0.1 is the shortest text that reads back as the same float, so that is what is
    // written.
    EXPECT_EQ(Contents(File()),
              R"({"level":{"type":"int","value":4},"volume":{"type":"float","value":0.1},)"
              R"("name":{"type":"string","value":"Mia \"M\""},"first":{"type":"int","value":2}})");
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartAfterSave) {
    const float infinity = std::numeric_limits<float>::infinity();
    // The edges of the type: the largest finite and the smallest positive float, negative zero,
    // and 16777216, which is 2 to the power of 24, beyond which a float no longer holds every
    // integer. JSON has no number for infinity or NaN, yet they have to come back too.
    const std::vector<float> floats = {0.1f, 1.0f / 3.0f, -2.5e-7f, FLT_MAX,   FLT_TRUE_MIN, -0.0f,
                                       1.0f, 16777216.0f, infinity, -infinity, std::nanf("")};
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();

    Restart();

    for (size_t i = 0; i < floats.size(); ++i) {
        // The default 99.0f is none of the stored values, so a lost key cannot pass as a value
        // read back.
        const float back = PlayerPrefs::GetFloat("f" + std::to_string(i), 99.0f);
        // NaN is unequal to itself, so it is tested by kind and its exact bits are left open.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(back)) << "f" << i;
        } else {
            // Compares bit patterns, because == holds for 0.0f and -0.0f and would miss a lost
            // sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << "f" << i;
        }
    }
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "x" tells a stored empty string from a key that is not there.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_TRUE(_errors.empty());
}

TEST_F(PlayerPrefsTest, ChineseKeysAndValuesRoundTrip) {
    PlayerPrefs::SetString("学习进度", "第三课：你好，世界！😀");
    PlayerPrefs::SetInt("已学汉字", 128);
    PlayerPrefs::Save();

    Restart();

    EXPECT_EQ(PlayerPrefs::GetString("学习进度"), "第三课：你好，世界！😀");
    EXPECT_EQ(PlayerPrefs::GetInt("已学汉字"), 128);
    EXPECT_NE(Contents(File()).find("第三课"), std::string::npos);  // stored as UTF-8, readable on disk
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(File()));  // nothing loaded, nothing changed

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    ASSERT_TRUE(fs::exists(File()));

    // With the file gone, its return or absence shows whether a later save really wrote something.
    fs::remove(File());
    PlayerPrefs::SetInt("a", 1);  // same value: no change
    PlayerPrefs::DeleteKey("missing");
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, ResetDropsUnsavedValuesAndLoadsFromTheNewDataPath) {
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 2);

    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("saved"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    // This folder does not exist yet; the save further down has to create it.
    const fs::path other = _dir / "other";
    Application::SetPersistentDataPath(other.string());
    // The store still holds what it loaded from the first folder. After this reset the next access
    // loads from the new path, where there is no file.
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    PlayerPrefs::SetInt("there", 3);
    PlayerPrefs::Save();

    EXPECT_TRUE(fs::exists(other / "PlayerPrefs.json"));
    EXPECT_EQ(Contents(File()), R"({"saved":{"type":"int","value":1}})");
}

TEST_F(PlayerPrefsTest, StaticStateResetAllDropsTheStore) {
    PlayerPrefs::SetInt("unsaved", 1);
    engine::StaticState::ResetAll();
    // The path is set again after the reset of all static state, so the access below looks in the
    // test's own folder.
    Application::SetPersistentDataPath(_dir.string());
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsPreviousFileAndInMemoryStore) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    const std::string before = Contents(File());

    const std::string big(1 << 20, 'x');
    PlayerPrefs::SetString("big", big);
    bool saved = true;
    {
        FileSizeLimit limit(4096);
        // The megabyte value makes the file far larger than the 4096 bytes allowed in this block,
        // so the write fails although path and folder are in order.
        saved = PlayerPrefs::TrySave();
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(Contents(File()), before);
    // The single entry is the file itself, so the failed save has left no .last-good copy either.
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1);  // no temporary left
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find(File().string()), std::string::npos) << _errors[0];

    // Still marked unsaved, so the next save writes it.
    EXPECT_TRUE(PlayerPrefs::TrySave());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
}

// With background saving on, Save does not tell how the write ended. Switching it off waits for
// writes under way, and the test does so before each restart; otherwise the load could find an
// older generation on disk.
TEST_F(PlayerPrefsTest, BackgroundSavesLeaveTheNewestOnDiskAndAFailedOneIsSavedAgain) {
    PlayerPrefs::SetSaveInBackground(true);
    for (int value = 1; value <= 5; ++value) {
        PlayerPrefs::SetInt("a", value);
        PlayerPrefs::Save();
    }
    PlayerPrefs::SetSaveInBackground(false);  // waits for the saves on their way
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);

    // A write the worker could not make is not taken as saved.
    PlayerPrefs::SetSaveInBackground(true);
    const std::string big(1 << 20, 'x');
    PlayerPrefs::SetString("big", big);
    {
        FileSizeLimit limit(4096);
        PlayerPrefs::Save();
        // Done inside the block, so the waiting write meets the size limit before it is lifted.
        PlayerPrefs::SetSaveInBackground(false);
    }
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find(File().string()), std::string::npos) << _errors[0];
    // No value has changed since the failed write, so this save writes only because the failure
    // left the store marked as unsaved.
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
}

TEST_F(PlayerPrefsTest, ReadOnlyFolderFailsSaveAndKeepsPreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    const std::string before = Contents(File());
    fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);

    PlayerPrefs::SetInt("a", 2);
    EXPECT_FALSE(PlayerPrefs::TrySave());
    PlayerPrefs::Save();  // logs again, never throws

    fs::permissions(_dir, fs::perms::owner_all);
    EXPECT_EQ(Contents(File()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    // One line from TrySave and one from Save: each failed attempt is reported, not just the
    // first.
    EXPECT_EQ(_errors.size(), 2u);
}

TEST_F(PlayerPrefsTest, SaveWithoutDataPathFailsAndLogs) {
    Application::SetPersistentDataPath("");
    // With an empty path there is nowhere to load from or save to. Values still work in memory,
    // and the whole sequence logs a single error.
    PlayerPrefs::Reset();
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::TrySave());
    EXPECT_EQ(_errors.size(), 1u);
}

// The fixed end of the error for a file set aside. The reason in the middle of the message varies
// with the damage, so the tests check the beginning and this end separately.
std::string CorruptMessageEnd(const fs::path& aside) {
    return "; starting with empty preferences and keeping the damaged file as " + aside.string();
}

// The parameter is the raw text of the file. It is a std::string and not a C string, since one
// case contains a NUL.
class PlayerPrefsCorruptTest : public PlayerPrefsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlayerPrefsCorruptTest, DamagedFileIsMovedAsideAndReported) {
    const std::string damaged = GetParam();
    ASSERT_TRUE(AtomicFile::Write(File(), damaged));

    // This first access triggers the load; the move aside and the error checked below are its
    // effects.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    const fs::path aside = File().string() + ".corrupt";
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Contents(aside), damaged);
    ASSERT_EQ(_errors.size(), 1u);
    const std::string& line = _errors[0];
    // rfind with position 0 can match at the very start alone, so this is a test for the beginning
    // of the line.
    EXPECT_EQ(line.rfind("PlayerPrefs: " + File().string() + " is unreadable (", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(CorruptMessageEnd(aside))) << line;
    EXPECT_EQ(line.find("last read"), std::string::npos) << "no excerpt of what may be a token";

    // Starting over works and never touches the damaged copy.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(Contents(aside), damaged);
}

// Damage that makes the whole file unreadable: no text at all, no JSON, a missing last brace, an
// array in place of an object, and 1e999, which is beyond the range of a double. An entry that is
// well-formed JSON but of the wrong kind is handled one by one instead, as the next test shows.
INSTANTIATE_TEST_SUITE_P(Files, PlayerPrefsCorruptTest,
                         ::testing::Values(std::string(), "{not json", R"({"a":{"type":"int","value":1})", "[1,2]",
                                           // A NUL byte must not end the text early and lose the entries after it.
                                           std::string("{\"a\":{\"type\":\"int\",\"value\":1}}\0{\"b\":{}}", 35),
                                           R"({"a":{"type":"float","value":1e999}})"));

// An entry this app cannot read (a newer app's type, a value that does not fit) is kept as it was
// written and saved back in its place, so a downgrade and an upgrade lose nothing; the others
// load, and the warning names the key but never the value, which may be a token.
TEST_F(PlayerPrefsTest, AnEntryThisAppCannotReadIsKeptAsWrittenAndTheOthersLoad) {
    std::vector<std::string> warnings;
    const int sink = engine::Debug::AddSink([&](engine::LogType type, const std::string& message) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    const std::string secret = "secret-token-4711";
    // The cases cover an entry that is no object, a missing value, a value of the wrong JSON kind,
    // a type name the store does not know and numbers that do not fit. 4294967296 is 2 to the
    // power of 32 and would become 0 if cut to 32 bits.
    for (const std::string bad : {R"(5)", R"({"type":"int"})", R"({"type":"int","value":"secret-token-4711"})",
                                  R"({"type":"int","value":4294967296})", R"({"type":"int","value":1.5})",
                                  R"({"type":"float","value":"secret-token-4711"})", R"({"type":"float","value":"120"})",
                                  R"({"type":"string","value":3})", R"({"type":"bool","value":true})",
                                  R"({"type":"long","value":99999999999})", R"({"type":"int","value":null})"}) {
        // Forgets the entry of the previous round before the next file is written; the first
        // getter below then loads the new text.
        Restart();
        warnings.clear();
        _errors.clear();
        // Written exactly as the store writes, without spaces and in insertion order, because the
        // file is later compared with this text byte for byte.
        const std::string file = R"({"before":{"type":"int","value":900},"bad":)" + bad +
                                 R"(,"after":{"type":"string","value":"7,8"}})";
        ASSERT_TRUE(AtomicFile::Write(File(), file));

        EXPECT_FALSE(PlayerPrefs::HasKey("bad")) << bad << ": not this app's to read";
        EXPECT_EQ(PlayerPrefs::GetInt("bad", -7), -7) << bad;
        EXPECT_EQ(PlayerPrefs::GetInt("before"), 900) << bad;
        EXPECT_EQ(PlayerPrefs::GetString("after"), "7,8") << bad;
        EXPECT_TRUE(_errors.empty()) << bad;
        ASSERT_EQ(warnings.size(), 1u) << bad;
        EXPECT_NE(warnings[0].find(File().string() + " has an entry \"bad\" this app cannot read"), std::string::npos)
            << warnings[0];
        EXPECT_EQ(warnings[0].find(secret), std::string::npos) << warnings[0];

        // A run that changes another key writes the entry back as it was, in its place; nothing is
        // set aside, since nothing is lost.
        PlayerPrefs::SetInt("before", 901);
        ASSERT_TRUE(PlayerPrefs::TrySave());
        // Setting 900 at once would have been no change and no write. Going to 901, saving, and
        // coming back forces two real saves and ends with the original values.
        PlayerPrefs::SetInt("before", 900);
        ASSERT_TRUE(PlayerPrefs::TrySave());
        EXPECT_EQ(Contents(File()), file) << "the newer app finds its file unchanged";
        EXPECT_FALSE(fs::exists(File().string() + ".corrupt")) << bad;
    }
    engine::Debug::RemoveSink(sink);

    // Setting the key makes it this app's.
    PlayerPrefs::SetInt("bad", 3);
    PlayerPrefs::SetInt("new", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(Contents(File()), R"({"before":{"type":"int","value":900},"bad":{"type":"int","value":3},)"
                                R"("after":{"type":"string","value":"7,8"},"new":{"type":"int","value":1}})");
}

// Each save keeps the generation before it; a file that cannot be read falls back to it.
TEST_F(PlayerPrefsTest, AnUnreadableFileFallsBackToTheLastGoodGeneration) {
    // Traces three generations: a=1, then a=1 with b="x", then a=2 with b="x". The copy beside the
    // file lags one save behind, so damage to the third brings back the second.
    const fs::path lastGood = File().string() + ".last-good";
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(fs::exists(lastGood)) << "no generation before the first";
    const std::string first = Contents(File());
    PlayerPrefs::SetString("b", "x");
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_EQ(Contents(lastGood), first);
    const std::string second = Contents(File());

    // A restart reads the file whole, so it is a good generation too.
    Restart();
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::TrySave());
    EXPECT_EQ(Contents(lastGood), second);

    // Dropping the closing brace makes the text invalid JSON while nearly all of its content is
    // still there.
    const std::string cut = Contents(File()).substr(0, Contents(File()).size() - 1);
    ASSERT_TRUE(AtomicFile::Write(File(), cut));
    Restart();
    // Takes whatever was pending before, so that the list read after the load holds this recovery
    // and nothing older.
    engine::FileRecovery::TakePending();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "the generation before the damaged one";
    EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
    EXPECT_EQ(Contents(File().string() + ".corrupt"), cut) << "the damaged file is kept byte for byte";
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("are restored from the last good copy " + lastGood.string()), std::string::npos) << _errors[0];
    const auto told = engine::FileRecovery::TakePending();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].outcome, engine::FileRecovery::Outcome::Restored);
    // Nothing was set since the load, yet this save writes: restored values count as unsaved,
    // because the damaged file has been moved away.
    PlayerPrefs::Save();
    EXPECT_EQ(Contents(File()), second) << "the restored preferences are written back";
}

// A key named twice loads its last value like any JSON reader would; what the first one held is
// in the file alone, so the file as it was read is kept beside it before a save replaces it, and
// the error names the key, never a value.
TEST_F(PlayerPrefsTest, AKeyNamedTwiceLoadsItsLastValueAndTheFileIsCopiedAsideFirst) {
    // The repetition occurs on two levels: "token" twice among the keys, and "value" twice inside
    // "n", which the error reports as "n.value".
    const std::string text = R"({"token":{"type":"string","value":"first-secret"},"n":{"type":"int","value":1,"value":2},)"
                             R"("token":{"type":"string","value":"second-secret"}})";
    ASSERT_TRUE(AtomicFile::Write(File(), text));

    EXPECT_EQ(PlayerPrefs::GetString("token"), "second-secret");
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 2);
    const fs::path aside = File().string() + ".corrupt";
    EXPECT_EQ(Contents(aside), text);
    EXPECT_EQ(Contents(File()), text) << "nothing is written at load";
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_EQ(_errors[0], "PlayerPrefs: " + File().string() + R"( names "n.value" and "token" more than once; the last value of )"
                              "each is read and the file as it was is kept as " + aside.string());

    PlayerPrefs::SetInt("n", 3);
    ASSERT_TRUE(PlayerPrefs::TrySave());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 3);
    EXPECT_EQ(Contents(aside), text) << "the copy stays as it was";
    // The second load read a file the store had written itself, without repeated names, so there
    // was no reason for another copy.
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt.1")) << "a saved file names each key once";
}

// What stands where the file should be cannot be read as one: the load returns at once (a FIFO is
// never waited on), the thing is kept aside and a new file can be saved.
struct UnusableFile {
    const char* name;
    // Answers false when the obstacle could not be set up, and the test then stops before it draws
    // any conclusion from the load.
    bool (*prepare)(const fs::path& path);
    // Text the reason in the error has to contain, so that each obstacle is recognised for what it
    // is.
    const char* why;
};

class PlayerPrefsUnusableTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(PlayerPrefsUnusableTest, IsKeptAsideAndANewFileSaved) {
    ASSERT_TRUE(GetParam().prepare(File()));

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    const fs::path aside = File().string() + ".corrupt";
    // Checks that the entry is there without opening it, as a folder or a FIFO cannot be compared
    // by content like a damaged text file.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find(File().string() + " is unreadable ("), std::string::npos) << _errors[0];
    EXPECT_NE(_errors[0].find(GetParam().why), std::string::npos) << _errors[0];
    EXPECT_TRUE(_errors[0].ends_with(CorruptMessageEnd(aside))) << _errors[0];
    PlayerPrefs::SetInt("a", 1);
    // Works because the obstacle has been moved away from the path, which is free for a regular
    // file again.
    EXPECT_TRUE(PlayerPrefs::TrySave());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// The limit of 67108864 bytes is 64 MiB. The sparse files have their full size by name but take
// hardly any disk space, even the one of 1 TiB. Its size is computed in std::uintmax_t because
// shifting a plain int by 40 is undefined.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsUnusableTest,
    ::testing::Values(
        UnusableFile{"Folder", [](const fs::path& path) { return fs::create_directories(path / "inside"); }, "a folder"},
        UnusableFile{"Fifo", [](const fs::path& path) { return engine::testing::MakeFifo(path); }, "a FIFO"},
        UnusableFile{"TooLarge", [](const fs::path& path) { return engine::testing::MakeSparseFile(path); },
                     "past the read limit of 67108864 bytes"},
        UnusableFile{"FarTooLarge",
                     [](const fs::path& path) { return engine::testing::MakeSparseFile(path, std::uintmax_t{1} << 40); },
                     "past the read limit of 67108864 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened for lack of permission may be perfectly sound: it is neither
// moved nor replaced. Root opens every file, so the loader runs as an unprivileged user in a
// child process.
TEST_F(PlayerPrefsTest, FileThatCannotBeOpenedIsLeftInPlaceAndNeverOverwritten) {
    const std::string saved = R"({"a":{"type":"int","value":7}})";
    ASSERT_TRUE(AtomicFile::Write(File(), saved));
    // Everyone may enter the folder and write in it, so when the child's save is refused the
    // folder's permissions are not the cause.
    fs::permissions(_dir, fs::perms::all);
    fs::permissions(File(), fs::perms::none);

    // The statement runs in a child process, so its changed user and its store do not reach this
    // one. The group is changed before the user, since without root's rights the group could no
    // longer be changed. Exit code 2 means the rights could not be dropped, 1 that a condition
    // failed, 0 that all held. _Exit ends the child without running destructors or exit handlers.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            const bool loaded = PlayerPrefs::HasKey("a");
            PlayerPrefs::SetInt("b", 1);
            const bool savedAnyway = PlayerPrefs::TrySave();
            const bool said = !_errors.empty() && _errors[0].find("cannot read " + File().string()) != std::string::npos &&
                              _errors[0].find("Permission denied") != std::string::npos &&
                              _errors[0].find("will not be overwritten") != std::string::npos;
            std::_Exit(!loaded && !savedAnyway && said ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // Gives the owner access again; without it this process could not read the file either, unless
    // it runs as root.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
    EXPECT_EQ(Contents(File()), saved);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 7);
}

// A crash in the middle of a save leaves its temporary behind; the next load removes those of
// processes that are gone, never one that may belong to a save in progress.
TEST_F(PlayerPrefsTest, TemporariesOfDeadWritersAreRemovedAndLiveOnesKept) {
    const pid_t dead = engine::testing::GoneProcessId();
    ASSERT_GT(dead, 0);

    const std::string name = File().filename().string();
    // Temporaries are named after the file, then .tmp., the writer's process id and a number. This
    // one alone has both the right file name and the id of a process that no longer runs.
    const fs::path stale = _dir / (name + ".tmp." + std::to_string(dead) + ".0");
    const fs::path live = _dir / (name + ".tmp." + std::to_string(getpid()) + ".99");
    // The parent process is alive but is not this one, so a sweep that spared just its own id
    // would wrongly delete this file.
    const fs::path parent = _dir / (name + ".tmp." + std::to_string(getppid()) + ".1");
    const fs::path other = _dir / ("Other.json.tmp." + std::to_string(dead) + ".0");
    const fs::path notOurs = _dir / (name + ".tmp.x.0");
    for (const auto& path : {stale, live, parent, other, notOurs}) ASSERT_TRUE(AtomicFile::Write(path, "partial"));

    std::vector<std::string> warnings;
    const int sink = engine::Debug::AddSink([&](engine::LogType type, const std::string& message) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    // The first access may be a setter as well: it loads the store, and the load does the sweep.
    PlayerPrefs::SetInt("a", 1);
    engine::Debug::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u) << "the sweep is told";
    EXPECT_EQ(warnings[0], "PlayerPrefs: removed 1 half-written files an earlier run left in the data folder: PlayerPrefs.json.tmp.*");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(parent));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(notOurs));

    // The store is already loaded by now, so if this file goes, the save has removed it and not
    // another load.
    ASSERT_TRUE(AtomicFile::Write(stale, "partial again"));
    EXPECT_TRUE(PlayerPrefs::TrySave());
    EXPECT_FALSE(fs::exists(stale)) << "a save cleans up as well";
    EXPECT_TRUE(fs::exists(live));
}

TEST_F(PlayerPrefsTest, EarlierDamagedCopyIsNeverOverwritten) {
    const fs::path first = File().string() + ".corrupt";
    // Takes the first side name, so the newly damaged file has to move to .corrupt.1 and the error
    // has to name that path.
    ASSERT_TRUE(AtomicFile::Write(first, "older damage"));
    ASSERT_TRUE(AtomicFile::Write(File(), "{newer damage"));

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    const fs::path second = File().string() + ".corrupt.1";
    EXPECT_EQ(Contents(first), "older damage");
    EXPECT_EQ(Contents(second), "{newer damage");
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_TRUE(_errors[0].ends_with(CorruptMessageEnd(second))) << _errors[0];
}

}  // namespace
