/*
 * Exercises the chain from ProtectedPrefs through KeyStore to PlayerPrefs on a real temporary
 * folder: a string is sealed with a key kept in a file, stored as an ordinary preference and
 * written out as JSON. The fixture points the process-wide Application, PlayerPrefs and KeyStore
 * state at that folder and undoes it after each test, so tests sharing this state cannot run at
 * once in one process. The tests then spoil the stored text, the entry name or the key file and
 * check that the answer falls back to a default or a failure. Captured log lines show which entry
 * was refused and that the secret was not written there.
 */
#include "engine/io/ProtectedPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/KeyStore.h"
#include "engine/io/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::KeyStore;
using engine::PlayerPrefs;
using engine::ProtectedPrefs;

// The tests search files and logs for the tail of this value. If it changes, those searches must
// change with it, or they would pass without proving anything.
constexpr const char* Secret = "24.6f2c1e9b-token-of-the-service";

// A fresh data folder with the default key store, and every log line kept.
class ProtectedPrefsTest : public ::testing::Test {
protected:
    // The singletons are reset before the data path is set, so nothing loaded by an earlier test
    // is answered from the new folder.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "protectedprefs-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in the buffer, so _dir can be taken
        // from pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Application::Reset();
        PlayerPrefs::Reset();
        KeyStore::Install(nullptr);
        Application::SetPersistentDataPath(_dir.string());
        // The sink captures this fixture, so it must be removed in TearDown before _log is
        // destroyed.
        _sink = engine::Debug::AddSink([this](engine::LogType, const std::string& message) { _log.push_back(message); });
    }
    void TearDown() override {
        engine::Debug::RemoveSink(_sink);
        PlayerPrefs::Reset();
        KeyStore::Install(nullptr);
        Application::Reset();
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(_dir, ec);
    }
    std::string PrefsFile() {
        std::string text;
        engine::AtomicFile::Read(_dir / "PlayerPrefs.json", text);
        return text;
    }
    bool LogMentions(const std::string& text) {
        for (const auto& line : _log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path _dir;
    std::vector<std::string> _log;
    int _sink = 0;
};

TEST_F(ProtectedPrefsTest, ACredentialIsSealedInTheFileAndOpensAfterARestart) {
    ASSERT_TRUE(ProtectedPrefs::SetString("OCRToken", Secret));
    // Save comes before the file is read, since the check is about the bytes on disk and not the
    // value held in memory.
    PlayerPrefs::Save();
    const std::string file = PrefsFile();
    EXPECT_EQ(file.find("token-of-the-service"), std::string::npos) << file;
    EXPECT_TRUE(ProtectedPrefs::IsSealed(PlayerPrefs::GetString("OCRToken")));

    PlayerPrefs::Reset();  // a new run reads the file again
    EXPECT_EQ(ProtectedPrefs::GetString("OCRToken"), Secret);
    EXPECT_EQ(ProtectedPrefs::GetString("Missing", "none"), "none");

    const auto key = _dir / "KeyStore" / "PlayerPrefs.key";
    EXPECT_EQ(fs::file_size(key), 32u);
    // The mask leaves the nine read, write and execute bits, and equality then demands exactly
    // 0600: access for group or others would fail it. The folder below is held to 0700 in the same
    // way.
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(key.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const auto& line : _log) EXPECT_EQ(line.find("token-of-the-service"), std::string::npos) << line;
}

// Whatever was done to the stored value, it answers the default and names only its entry.
TEST_F(ProtectedPrefsTest, ASealedValueThatWasAlteredMovedOrWhoseKeyIsLostDoesNotOpen) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the data folder
        // comes in as an argument.
        void (*spoil)(const fs::path& dir);
        // The entry to read after the damage. It differs from the written entry in the moved case,
        // where the sealed text is copied to another name.
        const char* readAs;
    };
    const Case cases[] = {
        {"altered", [](const fs::path&) {
             std::string v = PlayerPrefs::GetString("OCRToken");
             // Base64 padding is at most two characters, so the sixth from the end carries data.
             // Swapping it for A, or for B when it is already A, changes the value for certain
             // while keeping it decodable, so this case differs from the not base64 one.
             v[v.size() - 6] = v[v.size() - 6] == 'A' ? 'B' : 'A';
             PlayerPrefs::SetString("OCRToken", v);
         }, "OCRToken"},
        {"moved", [](const fs::path&) { PlayerPrefs::SetString("Other", PlayerPrefs::GetString("OCRToken")); }, "Other"},
        {"key lost", [](const fs::path& dir) { fs::remove(dir / "KeyStore" / "PlayerPrefs.key"); }, "OCRToken"},
        {"not base64", [](const fs::path&) { PlayerPrefs::SetString("OCRToken", "sealed:v1:%%%"); }, "OCRToken"},
        {"too short", [](const fs::path&) { PlayerPrefs::SetString("OCRToken", "sealed:v1:AAAA"); }, "OCRToken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without entries or log lines; otherwise a message left by an earlier
        // case could satisfy LogMentions below.
        PlayerPrefs::DeleteAll();
        _log.clear();
        ASSERT_TRUE(ProtectedPrefs::SetString("OCRToken", Secret));
        c.spoil(_dir);
        EXPECT_EQ(ProtectedPrefs::GetString(c.readAs, "default"), "default");
        // The quotes are part of the searched text, so the message has to name the entry that was
        // read, which is Other in the moved case.
        EXPECT_TRUE(LogMentions(std::string("\"") + c.readAs + "\" does not open"));
    }
}

TEST_F(ProtectedPrefsTest, AValueStoredInTheClearIsAnsweredAndSealedInPlace) {
    PlayerPrefs::SetString("OCRToken", Secret);
    // Reading is what converts the entry: the clear text is returned and the stored value replaced
    // by its sealed form. The last read in this test then takes the sealed path and must give the
    // same string.
    EXPECT_EQ(ProtectedPrefs::GetString("OCRToken"), Secret);
    EXPECT_TRUE(ProtectedPrefs::IsSealed(PlayerPrefs::GetString("OCRToken")));
    PlayerPrefs::Save();
    EXPECT_EQ(PrefsFile().find("token-of-the-service"), std::string::npos);
    EXPECT_EQ(ProtectedPrefs::GetString("OCRToken"), Secret);
}

TEST_F(ProtectedPrefsTest, WithoutAKeyNothingIsStoredInTheClear) {
    // A file where the key store's folder should be.
    ASSERT_TRUE(engine::AtomicFile::Write(_dir / "KeyStore", "in the way"));
    EXPECT_FALSE(ProtectedPrefs::SetString("OCRToken", Secret));
    // Failure leaves no entry at all, so a caller that ignores the false result still has not
    // written clear text.
    EXPECT_FALSE(PlayerPrefs::HasKey("OCRToken"));
    EXPECT_TRUE(LogMentions("ProtectedPrefs: the entry \"OCRToken\" is not stored, there is no key")) << ::testing::PrintToString(_log);

    // With no data folder the key store has nowhere to put a key, and the error has to name the
    // setting that is empty.
    Application::SetPersistentDataPath("");
    KeyStore::Key key{};
    std::string error;
    EXPECT_FALSE(KeyStore::Current()->GetOrCreateKey("PlayerPrefs", key, &error));
    EXPECT_NE(error.find("persistentDataPath"), std::string::npos);
}

TEST_F(ProtectedPrefsTest, KeyNamesAreNeverPathsAndADamagedKeyIsKeptAside) {
    // The alias becomes a file name, as in PlayerPrefs.key, so separators, a leading dot, spaces,
    // non-ASCII letters and the empty name are refused with an error text.
    for (const char* bad : {"", "../x", "a/b", ".hidden", "sp ace", "ключ"}) {
        KeyStore::Key key{};
        std::string error;
        EXPECT_FALSE(KeyStore::Current()->GetOrCreateKey(bad, key, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(KeyStore::IsValidAlias(std::string(65, 'a')));
    EXPECT_TRUE(KeyStore::IsValidAlias("Account.Token_v-2"));

    KeyStore::Key first{}, again{}, fresh{};
    ASSERT_TRUE(KeyStore::Current()->GetOrCreateKey("PlayerPrefs", first));
    ASSERT_TRUE(KeyStore::Current()->GetOrCreateKey("PlayerPrefs", again));
    // The second call must return the stored key; a new one would make values sealed earlier
    // unreadable.
    EXPECT_EQ(first, again);
    const auto file = _dir / "KeyStore" / "PlayerPrefs.key";
    // Five bytes cannot be the 32-byte key. The store still succeeds, but with a different key,
    // and the damaged file is kept under the .corrupt name.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "short"));
    ASSERT_TRUE(KeyStore::Current()->GetOrCreateKey("PlayerPrefs", fresh));
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fs::exists(_dir / "KeyStore" / "PlayerPrefs.key.corrupt"));
    EXPECT_TRUE(LogMentions("KeyStore: the key \"PlayerPrefs\" was damaged"));
}

TEST_F(ProtectedPrefsTest, ASealedValueOpensOnlyUnderItsOwnName) {
    // SealValue and OpenValue hand the sealed text to the caller, so a value can be kept outside
    // PlayerPrefs. The name given when sealing must be given again when opening.
    const auto sealed = ProtectedPrefs::SealValue("Record.Token", Secret);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_TRUE(ProtectedPrefs::IsSealed(*sealed));
    EXPECT_EQ(sealed->find("token-of-the-service"), std::string::npos);
    EXPECT_EQ(ProtectedPrefs::OpenValue("Record.Token", *sealed), std::optional<std::string>(Secret));
    // Moved to another entry, altered, or never sealed: it does not open, and the secret is not logged.
    EXPECT_EQ(ProtectedPrefs::OpenValue("Other.Token", *sealed), std::nullopt);
    std::string altered = *sealed;
    altered.back() = altered.back() == 'A' ? 'B' : 'A';
    EXPECT_EQ(ProtectedPrefs::OpenValue("Record.Token", altered), std::nullopt);
    // OpenValue refuses clear text, unlike GetString, which answers it and seals the entry.
    EXPECT_EQ(ProtectedPrefs::OpenValue("Record.Token", Secret), std::nullopt);
    EXPECT_FALSE(LogMentions("token-of-the-service"));
}

}  // namespace
