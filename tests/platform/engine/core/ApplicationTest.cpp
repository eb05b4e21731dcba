/*
 * Checks the application's process-wide settings: their defaults, how they are reset, what is
 * recorded for opened URLs and quit requests, and the numbers and names of the related enums. The
 * settings are static, so the fixture resets them around each test that uses it. Two helpers work
 * as a pair, one moving the settings off their defaults and the other checking that they are back.
 * The last test reads one path from several threads while the main thread keeps rewriting it.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/StaticState.h"

namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::RuntimePlatform;
using engine::SystemLanguage;

class ApplicationTest : public ::testing::Test {
protected:
    // Static values outlive a test, so they are reset on both sides: before, so that nothing set
    // earlier in the process shows here, and after, so that nothing set here reaches later tests.
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

// Each value here differs from the default that ExpectDefaults looks for; one that matched it
// would pass even if the reset skipped it. A new setting needs a line in both functions.
void ChangeEverything() {
    Application::SetPersistentDataPath("/data/p");
    Application::SetTemporaryCachePath("/data/t");
    Application::SetStreamingAssetsPath("/data/s");
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetIdentifier("x.y");
    Application::SetVersion("9.9");
    Application::SetProductName("P");
    Application::SetCompanyName("C");
    Application::SetInstallerName("store");
    Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetTargetFrameRate(30);
    Application::SetRunInBackground(true);
    Application::OpenURL("https://example.org");
    Application::Quit(3);
    Application::SetIsPlaying(true);
    Application::SetIsFocused(false);
    Application::SetIsPaused(true);
}

void ExpectDefaults() {
    EXPECT_EQ(Application::persistentDataPath(), "");
    EXPECT_EQ(Application::temporaryCachePath(), "");
    EXPECT_EQ(Application::streamingAssetsPath(), "");
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    // The engine names no app of its own.
    EXPECT_EQ(Application::identifier(), "");
    EXPECT_EQ(Application::version(), "");
    EXPECT_EQ(Application::productName(), "");
    EXPECT_EQ(Application::companyName(), "");
    EXPECT_EQ(Application::installerName(), "");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::QuitExitCode(), 0);
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(ApplicationTest, ResetRestoresEveryDefault) {
    ChangeEverything();
    Application::Reset();
    ExpectDefaults();
}

TEST_F(ApplicationTest, StaticStateResetAllResetsApplication) {
    ChangeEverything();
    // Application::Reset is not called here after the changes, so the defaults can only return if
    // ResetAll reaches Application.
    engine::StaticState::ResetAll();
    ExpectDefaults();
}

// The repeated address must appear twice, and b before a, so a set or a sorted list would fail.
// The non-ASCII character must come back unchanged.
TEST_F(ApplicationTest, OpenURLKeepsEveryUrlInOrder) {
    Application::OpenURL("https://b.example/学");
    Application::OpenURL("https://a.example");
    Application::OpenURL("https://b.example/学");
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://b.example/学", "https://a.example", "https://b.example/学"}));
}

TEST_F(ApplicationTest, QuitRecordsRequestAndLatestExitCode) {
    // Quit only records the request, and the test runs on. Without an argument the code is 0, the
    // same as when nothing was asked, so only IsQuitRequested tells the two apart.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::QuitExitCode(), 0);
    Application::Quit(2);
    EXPECT_EQ(Application::QuitExitCode(), 2);
}

// One platform with its expected number, its name and the two classifications. LinuxPlayer is
// neither editor nor mobile, so the flags are not opposites of each other.
struct PlatformCase {
    RuntimePlatform platform;
    int value;
    const char* name;
    bool editor;
    bool mobile;
};

// Deriving from ApplicationTest brings its resets along, so the platform set by one case is gone
// before the next.
class ApplicationPlatformTest : public ApplicationTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(ApplicationPlatformTest, ClassifiesAndNamesPlatform) {
    const PlatformCase& c = GetParam();
    Application::SetPlatform(c.platform);
    // The number is checked apart from the name, because reordering the enumerators would change
    // it while ToString could still be right.
    EXPECT_EQ(static_cast<int>(c.platform), c.value);
    EXPECT_STREQ(engine::ToString(c.platform), c.name);
    EXPECT_EQ(Application::isEditor(), c.editor);
    EXPECT_EQ(Application::isMobilePlatform(), c.mobile);
}

// The lambda at the end uses the platform's name as the test's suffix. GoogleTest needs these to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, ApplicationPlatformTest,
                         ::testing::Values(PlatformCase{RuntimePlatform::LinuxPlayer, 13, "LinuxPlayer", false, false},
                                           PlatformCase{RuntimePlatform::LinuxEditor, 16, "LinuxEditor", true, false},
                                           PlatformCase{RuntimePlatform::Android, 11, "Android", false, true},
                                           PlatformCase{RuntimePlatform::IPhonePlayer, 8, "IPhonePlayer", false, true},
                                           PlatformCase{RuntimePlatform::WindowsEditor, 7, "WindowsEditor", true,
                                                        false},
                                           PlatformCase{RuntimePlatform::OSXEditor, 0, "OSXEditor", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemLanguageTest, EveryValueNamesItsEnumerator) {
    // The stored numbers are part of saved data: value i must be names[i].
    const std::vector<std::string> names = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
        "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
        "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
        "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Unknown", "Hindi"};
    // The position in the list is the expected number: English is 10, Unknown 42 and Hindi 43. An
    // enumerator inserted in the middle would shift those behind it and fail here, so a new
    // language belongs at the end of both.
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(engine::ToString(static_cast<SystemLanguage>(i)), names[i]) << "value " << i;
    }
}

TEST(NetworkReachabilityTest, NamesAndValues) {
    EXPECT_STREQ(engine::ToString(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_STREQ(engine::ToString(NetworkReachability::ReachableViaCarrierDataNetwork),
                 "ReachableViaCarrierDataNetwork");
    EXPECT_STREQ(engine::ToString(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
}

TEST_F(ApplicationTest, PersistentDataPathIsReadableFromWorkerThreads) {
    const std::string first(200, 'a');   // long enough to live on the heap
    const std::string second(300, 'b');
    // Set before the readers start: the fixture's reset left the path empty, and an empty string
    // would be counted as torn.
    Application::SetPersistentDataPath(first);

    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        // Each reader takes its own copy and compares it with both whole values; a mix of the two,
        // or a wrong length, raises the count. The counter is atomic because four threads may add
        // to it.
        readers.emplace_back([&] {
            while (!stop) {
                const std::string path = Application::persistentDataPath();
                if (path != first && path != second) ++torn;
            }
        });
    }
    // The values differ in length as well as in letters, and each write switches to the other one,
    // starting with `second`.
    for (int i = 0; i < 2000; ++i) Application::SetPersistentDataPath(i % 2 ? first : second);
    // Must come before the joins, since the readers loop until they see it.
    stop = true;
    for (auto& reader : readers) reader.join();

    EXPECT_EQ(torn, 0);
}

}  // namespace
