#include "android/TBBaseAndroidSettingsStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "android/AndroidJavaClass.h"
#include "android/settings/FileNativeSettings.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UnreadableFiles.h"

namespace {

using android::AndroidJavaClass;
using android::AndroidJavaException;
using android::TBBaseAndroidSettingsStandIn;

class TBBaseAndroidSettingsStandInTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }

    // Tests write and read this path directly, so it has to match the place where the store keeps
    // its file.
    std::filesystem::path file() const { return dataPath() / "android" / "TBBaseAndroidSettings.json"; }

    static bool Get(const std::string& key, bool defaultValue = false) {
        return AndroidJavaClass(TBBaseAndroidSettingsStandIn::ClassName).CallStatic<bool>("getBoolean", key, defaultValue);
    }
    static void Set(const std::string& key, bool value) {
        AndroidJavaClass(TBBaseAndroidSettingsStandIn::ClassName).CallStatic("setBoolean", key, value);
    }
};

TEST_F(TBBaseAndroidSettingsStandInTest, ValuesSurviveARestartThroughTheirFile) {
    Set("sound", true);
    Set("music", true);
    // Overwrites the value just stored, so the file must end with one `music` entry, holding
    // false.
    Set("music", false);
    EXPECT_TRUE(Get("sound"));

    Restart();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);

    EXPECT_TRUE(Get("sound"));
    // The default passed is the opposite of the stored value, so a store that lost the entry would
    // answer true.
    EXPECT_FALSE(Get("music", true)) << "a stored false wins over the default";
    EXPECT_TRUE(Get("never", true)) << "an unknown key answers the default";
    std::string text;
    ASSERT_TRUE(engine::AtomicFile::Read(file(), text));
    // The keys come out sorted, `music` before `sound`, although `sound` was set first.
    EXPECT_EQ(text, R"({"music":false,"sound":true})");
}

TEST_F(TBBaseAndroidSettingsStandInTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(file().parent_path());
    // The text stops inside the value, so it cannot be parsed. It is in place before the first
    // Get, which loads it.
    std::ofstream(file()) << "{\"sound\": tru";

    EXPECT_FALSE(Get("sound"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "damaged"));
    EXPECT_TRUE(std::filesystem::exists(file().string() + ".damaged"));

    // With the damaged file out of the way, saving works at the usual path and the new value
    // survives a restart.
    Set("sound", true);
    Restart();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_TRUE(Get("sound"));
}

TEST_F(TBBaseAndroidSettingsStandInTest, AFifoInPlaceOfTheFileIsMovedAsideAtOnce) {
    std::filesystem::create_directories(file().parent_path());
    // Opening a FIFO to read normally blocks until a writer comes, so a store that simply opened
    // the path would hang here. Its type has to be looked at first.
    ASSERT_TRUE(engine::testing::MakeFifo(file()));

    EXPECT_FALSE(Get("sound"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "it is a FIFO, not a regular file"));
    EXPECT_TRUE(std::filesystem::is_fifo(file().string() + ".damaged"));

    Set("sound", true);
    Restart();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_TRUE(Get("sound"));
}

// A key named twice reads its last value; the file as it was is kept beside it before a save.
TEST_F(TBBaseAndroidSettingsStandInTest, AKeyNamedTwiceIsCopiedAsideBeforeTheNextSave) {
    const std::string text = R"({"sound":false,"music":true,"sound":true})";
    ASSERT_TRUE(engine::AtomicFile::Write(file(), text));
    EXPECT_TRUE(Get("sound"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, R"(names "sound" more than once; the last is read)")) << log().Dump();
    // This save would drop the repeated key, so the old text is kept first. The copy must equal
    // the original byte for byte, both `sound` entries included.
    Set("music", false);
    std::string kept;
    ASSERT_TRUE(engine::AtomicFile::Read(file().string() + ".damaged", kept));
    EXPECT_EQ(kept, text);
}

TEST_F(TBBaseAndroidSettingsStandInTest, MistypedEntriesInTheFileAreSkipped) {
    ASSERT_TRUE(engine::AtomicFile::Write(file(), R"({"a":true,"b":1,"c":"true","d":false})"));
    // Read from the file store directly. The number 1 and the string "true" are not turned into
    // booleans; only `a` and `d` remain.
    const auto& values = android::FileNativeSettings::Current()->Values();
    EXPECT_EQ(values, (std::map<std::string, bool>{{"a", true}, {"d", false}}));
}

TEST_F(TBBaseAndroidSettingsStandInTest, AScriptedFailureThrowsOnceAndStoresNothing) {
    TBBaseAndroidSettingsStandIn::Current()->FailNext("disk full");
    try {
        Set("sound", true);
        FAIL() << "expected a Java exception";
    } catch (const AndroidJavaException& exception) {
        EXPECT_STREQ(exception.what(), "java.lang.RuntimeException: disk full");
    }
    // The failure was used up by the Set, so this read works and shows that nothing was stored, in
    // memory or on disk.
    EXPECT_FALSE(Get("sound"));
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(TBBaseAndroidSettingsStandInTest, WrongSignaturesAreNoSuchMethodErrors) {
    const AndroidJavaClass settings(TBBaseAndroidSettingsStandIn::ClassName);
    // Three mismatches: a missing default, an int where a boolean belongs, and an int as the key.
    // The int 0 is not taken as false.
    EXPECT_THROW(settings.CallStatic<bool>("getBoolean", "key"), AndroidJavaException);
    EXPECT_THROW(settings.CallStatic<bool>("getBoolean", "key", 0), AndroidJavaException);
    EXPECT_THROW(settings.CallStatic("setBoolean", 1, true), AndroidJavaException);
}

}  // namespace
