/*
 * Checks how the runtime core data record is put together: defaults first, then the JSON resource,
 * then a developer's local settings file laid over it, and on a multi-platform Android build the
 * values of the installed app. Tests write the input files, call Read and compare the record and
 * the log. Broken input must fall back to the layer beneath it and leave a message, and the
 * contents of local settings must stay out of the log. Read makes a new reader each time, so a
 * test can change its inputs and read again.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "android/AndroidManifest.h"
#include "engine/core/Application.h"
#include "TBFramework/TBBase/RuntimeData/LocalSettingsEnvironmentGuard.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UnreadableFiles.h"
#include "engine/testing/FileText.h"

namespace TB::Base {
namespace {

// Takes the sample from the source tree, so the tests see the file the project really ships.
std::string SampleResourceText() {
    return engine::testing::FileText(QUILLORA_SOURCE_DIR "/content/Resources/TBBaseRuntimeData.json");
}

// Records are compared through their JSON text, which covers every serialised field without a list
// of them here.
std::string DefaultJson() { return engine::Json::ToJson(TBBaseRuntimeCoreData{}); }

class TBBaseDataTest : public engine::testing::EngineTest {
protected:
    void WriteRuntimeData(const std::string& text) { WriteResource("TBBaseRuntimeData.json", text); }

    // Outside the content folder, as a developer's settings file is outside the repository.
    std::string WriteLocalSettings(const std::string& text) {
        const auto path = (dataPath() / "local-settings.json").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TBBaseRuntimeCoreData Read() { return TBBaseData().GetRuntimeCoreData(); }

    int ErrorCount() { return log().Count(engine::LogType::Error, ""); }

private:
    // As a member it clears the variable before SetUp runs and restores it when the fixture goes,
    // even after a test has set it.
    testing::LocalSettingsEnvironmentGuard _environment;  // a developer's own settings stay out
};

TEST_F(TBBaseDataTest, SampleResourceIsCompleteWithOnlyTheBuiltModulesEnabled) {
    const std::string sample = SampleResourceText();
    // Stops here if the sample was not found; otherwise the defaults would be tested in its place.
    ASSERT_FALSE(sample.empty());
    WriteRuntimeData(sample);

    const auto data = Read();

    EXPECT_FALSE(data.baseInformationData.killPrivacyPolicy) << "every run goes through the privacy gate";
    EXPECT_TRUE(data.baseInformationData.canPlayOffline);
    EXPECT_EQ(data.buildInformationData.bundleIdentifier, "com.tobrik.quillora");
    EXPECT_EQ(data.buildInformationData.platform, "GooglePlay");
    // The modules this build has; the others wait for theirs. The game-settings module needs no
    // backend.
    const std::vector<std::string> built = {"TBAccount", "TBAnalytics", "TBCrosspromotion3", "TBGameSettings", "TBMyCenter",
                                            "TBPermissions", "TBPushNotifications", "TBReferral2", "TBUpdater", "TBWeChat"};
    // Works both ways: a built module that is switched off fails, and so does an enabled one that
    // is not in the list. Update the list when a module is added.
    for (const auto* record : data.GetModuleInformationData()) {
        const bool isBuilt = std::find(built.begin(), built.end(), record->ModuleKey()) != built.end();
        EXPECT_EQ(record->enabled, isBuilt) << record->ModuleKey();
        EXPECT_EQ(record->apiVersion, "1") << record->ModuleKey();
    }
    // Every field is written out: the sample is the reference for the build tooling.
    engine::JsonDocument fromFile;
    engine::JsonDocument fromRecord;
    ASSERT_TRUE(engine::Json::TryParseDocument(sample, fromFile));
    ASSERT_TRUE(engine::Json::TryParseDocument(engine::Json::ToJson(data), fromRecord));
    // A field missing from the sample would appear in the record with its default, and an unknown
    // one would be lost from it, so either makes the two differ. Comparing parsed documents leaves
    // layout out of it.
    EXPECT_EQ(fromFile, fromRecord);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TBBaseDataTest, ResourceNamingOnlyBuildInformationLeavesEveryOtherRecordDefault) {
    WriteRuntimeData(R"({"buildInformationData":{"platform":"Huawei","supportedLanguages":["English"]}})");

    const auto data = Read();

    // Starts from the defaults and changes the two named fields, so any other field the reader
    // touched would show up.
    TBBaseRuntimeCoreData expected;
    expected.buildInformationData.platform = "Huawei";
    expected.buildInformationData.supportedLanguages = {"English"};
    EXPECT_EQ(engine::Json::ToJson(data), engine::Json::ToJson(expected));
}

TEST_F(TBBaseDataTest, MissingResourceGivesTheDefaultRecord) {
    const auto data = Read();

    EXPECT_EQ(engine::Json::ToJson(data), DefaultJson());
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "<color=orange>TBBaseData</color>: Reading runtime core data."));
    // A resource that is not there is a normal state, not an error, unlike one that cannot be
    // parsed.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TBBaseDataTest, MalformedResourceGivesTheDefaultRecordAndAnError) {
    // The first text is cut off before its closing braces. The second is valid JSON but an array,
    // and is refused in the same way.
    for (const std::string text : {R"({"buildInformationData": {"platform": "Huawei")", R"(["not", "an", "object"])"}) {
        SCOPED_TRACE(text);
        log().Clear();
        WriteRuntimeData(text);

        const auto data = Read();

        EXPECT_EQ(engine::Json::ToJson(data), DefaultJson());
        // Exactly one error that names the resource, so a single bad file does not fill the log.
        EXPECT_EQ(log().Count(engine::LogType::Error, "TBBaseRuntimeData"), 1);
    }
}

// One bad section does not spoil the rest: the number and the list are each reported and skipped,
// while the proper section beside them is still read.
TEST_F(TBBaseDataTest, ASectionOfTheWrongKindKeepsItsDefaultsWithAWarning) {
    WriteRuntimeData(R"({"buildInformationData": 5, "huaweiInformationData": {"enabled": true}, "tbStarterData": []})");

    const auto data = Read();

    EXPECT_EQ(engine::Json::ToJson(data.buildInformationData), engine::Json::ToJson(BuildInformationData{}));
    EXPECT_TRUE(data.huaweiInformationData.enabled);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "\"buildInformationData\" of the runtime core data is not a JSON object"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "\"tbStarterData\""), 1);
    EXPECT_EQ(log().Count(engine::LogType::Warning, "huaweiInformationData"), 0);
}

// Local settings are a developer's file, but a broken one must not crash the app or leak.
TEST_F(TBBaseDataTest, LocalSettingsTooDeepWithANulTailOrAHugeNumberAreRefusedClearly) {
    WriteRuntimeData(R"({"xiaomiInformationData":{"appKey":"from-resource"}})");
    // The first nests 40,000 arrays, which could exhaust the stack of a recursive parser. The
    // second has a NUL after a complete object, so a reader that stops there would accept it. The
    // third holds a 400-digit number, beyond the range of a double.
    const std::string texts[] = {
        std::string(40000, '[') + std::string(40000, ']'),
        std::string(R"({"xiaomiInformationData":{"appKey":"a"}})") + '\0' + R"({"secret-tail-5521":1})",
        R"({"xiaomiInformationData":{"appKey":"a"},"x":)" + std::string(400, '7') + "}",
    };
    for (const auto& text : texts) {
        log().Clear();
        TBBaseData::SetLocalSettingsPath(WriteLocalSettings(text));
        // The value "a" in the second and third texts must not get through: a refused file is
        // dropped whole, not merged up to the fault.
        EXPECT_EQ(Read().xiaomiInformationData.appKey, "from-resource");
        EXPECT_EQ(log().Count(engine::LogType::Error, "is not valid JSON"), 1) << log().Dump();
        EXPECT_FALSE(log().Contains("secret-tail-5521"));
        EXPECT_FALSE(log().Contains("7777777")) << "number tokens of the file stay out of the log";
    }
}

// What a local settings path may lead to and that can never be read as settings: refused at once,
// without waiting on a FIFO or reading a huge file.
TEST_F(TBBaseDataTest, LocalSettingsThatAreNoFileOrTooLargeAreRefusedClearly) {
    WriteRuntimeData(R"({"xiaomiInformationData":{"appKey":"from-resource"}})");
    const auto fifo = dataPath() / "settings-fifo";
    const auto huge = dataPath() / "settings-huge";
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_TRUE(engine::testing::MakeFifo(fifo));
    // Claims 2^40 bytes, one tebibyte, while taking up hardly any disk space.
    ASSERT_TRUE(engine::testing::MakeSparseFile(huge, std::uintmax_t{1} << 40));
    for (const auto& path : {fifo, huge}) {
        log().Clear();
        TBBaseData::SetLocalSettingsPath(path.string());
        EXPECT_EQ(Read().xiaomiInformationData.appKey, "from-resource");
        // The message gives the path and the reason, so the developer can tell which file to
        // correct.
        EXPECT_EQ(log().Count(engine::LogType::Error, "Could not read the local settings file (AtomicFile: cannot read '" +
                                                          path.string() + "'"),
                  1)
            << log().Dump();
    }
}

// Newer files may hold sections and fields this build does not know. They are skipped silently,
// and known fields next to them still count.
TEST_F(TBBaseDataTest, UnknownKeysAreIgnored) {
    WriteRuntimeData(R"({"futureSection":{"x":1},"buildInformationData":{"futureField":true,"platform":"Xiaomi"},)"
                     R"("huaweiInformationData":{"enabled":true,"futureId":"abc"}})");

    const auto data = Read();

    EXPECT_EQ(data.buildInformationData.platform, "Xiaomi");
    EXPECT_TRUE(data.huaweiInformationData.enabled);
    EXPECT_EQ(ErrorCount(), 0);
}

// Shows the merge rules on the full sample: named keys win, unnamed ones stay, and the secret from
// the overlay is used without reaching the log.
TEST_F(TBBaseDataTest, LocalSettingsOverlayTheResourceWithoutBeingLogged) {
    WriteRuntimeData(SampleResourceText());
    TBBaseData::SetLocalSettingsPath(WriteLocalSettings(
        R"({"huaweiInformationData":{"enabled":true,"huaweiClientSecret":"overlay-secret-7731"},)"
        R"("buildInformationData":{"supportedLanguages":["ChineseSimplified"]}})"));

    const auto data = Read();

    EXPECT_EQ(data.huaweiInformationData.huaweiClientSecret, "overlay-secret-7731");
    EXPECT_TRUE(data.huaweiInformationData.enabled);
    // Objects merge key by key: what the overlay does not name stays as the resource has it.
    EXPECT_EQ(data.huaweiInformationData.apiVersion, "1");
    EXPECT_EQ(data.buildInformationData.bundleIdentifier, "com.tobrik.quillora");
    // Lists are values, so they replace rather than extend.
    EXPECT_EQ(data.buildInformationData.supportedLanguages, std::vector<std::string>{"ChineseSimplified"});
    EXPECT_FALSE(log().Contains("overlay-secret-7731")) << log().Dump();
}

// A local section of the wrong kind cannot be merged: the resource's section stands.
TEST_F(TBBaseDataTest, ALocalSectionOfTheWrongKindIsIgnoredWithAWarning) {
    WriteRuntimeData(R"({"xiaomiInformationData":{"appKey":"from-resource"},"huaweiInformationData":{"enabled":true}})");
    // One section is a string, the other a proper object. The bad one leaves the resource's key in
    // place, while the good one still merges, keeping enabled from the resource and adding the app
    // ID.
    TBBaseData::SetLocalSettingsPath(WriteLocalSettings(R"({"xiaomiInformationData":"oops","huaweiInformationData":{"huaweiAppID":"h"}})"));

    const auto data = Read();

    EXPECT_EQ(data.xiaomiInformationData.appKey, "from-resource");
    EXPECT_TRUE(data.huaweiInformationData.enabled);
    EXPECT_EQ(data.huaweiInformationData.huaweiAppID, "h");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "\"xiaomiInformationData\" of the local settings is not a JSON object; ignored."), 1)
        << log().Dump();
    // A warning is enough here, as the file itself is valid JSON.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TBBaseDataTest, LocalSettingsPathComesFromTheEnvironmentUnlessSetExplicitly) {
    WriteRuntimeData(R"({"xiaomiInformationData":{"appID":"from-resource"}})");
    const std::string fromEnvironment = (dataPath() / "env-settings.json").string();
    std::ofstream(fromEnvironment) << R"({"xiaomiInformationData":{"appID":"from-environment"}})";
    // Set after the fixture's guard has cleared the variable; the guard puts the developer's own
    // value back afterwards.
    setenv(TBBaseData::LocalSettingsEnvironmentVariable, fromEnvironment.c_str(), 1);

    EXPECT_EQ(Read().xiaomiInformationData.appID, "from-environment");

    // The variable is still set at this point, so the result shows that an explicit path takes
    // precedence over it.
    TBBaseData::SetLocalSettingsPath(WriteLocalSettings(R"({"xiaomiInformationData":{"appID":"from-option"}})"));
    EXPECT_EQ(Read().xiaomiInformationData.appID, "from-option");
}

// A path that leads nowhere gives a warning, a file that cannot be parsed gives an error, and in
// both cases the resource's value stands.
TEST_F(TBBaseDataTest, MissingLocalSettingsWarnAndMalformedOnesAreIgnoredWithoutLeakingThem) {
    WriteRuntimeData(R"({"xiaomiInformationData":{"appKey":"from-resource"}})");

    TBBaseData::SetLocalSettingsPath((dataPath() / "absent.json").string());
    EXPECT_EQ(Read().xiaomiInformationData.appKey, "from-resource");
    EXPECT_EQ(log().Count(engine::LogType::Warning, "absent.json"), 1);

    log().Clear();
    // The string and both objects are left open. A parser message that quoted the text near the
    // fault would put the key in the log.
    TBBaseData::SetLocalSettingsPath(WriteLocalSettings(R"({"xiaomiInformationData":{"appKey":"leaky-key-4410)"));
    EXPECT_EQ(Read().xiaomiInformationData.appKey, "from-resource");
    EXPECT_EQ(log().Count(engine::LogType::Error, "local-settings.json"), 1);
    EXPECT_FALSE(log().Contains("leaky-key-4410")) << log().Dump();
}

TEST_F(TBBaseDataTest, MultiPlatformAndroidBuildTakesBundleAndChannelFromTheInstalledApp) {
    WriteRuntimeData(SampleResourceText());
    engine::Application::SetIdentifier("com.tobrik.quillora.hw");
    engine::Application::SetVersion("1.2.0");
    // Metadata values are strings, so the switch is the text "true" and not a boolean.
    android::AndroidManifest::SetMetaData("isMultiPlatformBuild", "true");
    android::AndroidManifest::SetMetaData("platform", "Huawei");

    // Off Android the manifest is not consulted.
    auto data = Read();
    EXPECT_EQ(data.buildInformationData.platform, "GooglePlay");

    // The manifest was already filled in for the read above; changing the platform is what makes
    // it count.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    data = Read();
    EXPECT_EQ(data.buildInformationData.bundleIdentifier, "com.tobrik.quillora.hw");
    EXPECT_EQ(data.buildInformationData.platform, "Huawei");
    EXPECT_EQ(data.buildInformationData.bundleVersion, "1.2.0");
    EXPECT_EQ(data.buildInformationData.bundleVersionCode, "1");

    // Still on Android with the same installed app: without the switch, identifier, channel and
    // version all come from the resource again.
    android::AndroidManifest::SetMetaData("isMultiPlatformBuild", "false");
    data = Read();
    EXPECT_EQ(data.buildInformationData.bundleIdentifier, "com.tobrik.quillora");
    EXPECT_EQ(data.buildInformationData.platform, "GooglePlay");
    EXPECT_EQ(data.buildInformationData.bundleVersion, "1.0.0");
}

}  // namespace
}  // namespace TB::Base
