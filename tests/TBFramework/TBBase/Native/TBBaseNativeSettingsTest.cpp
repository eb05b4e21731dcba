/*
 * Tests a store of boolean flags whose backing depends on the platform. On Android the calls go to
 * native settings under the unchanged key, on iOS nothing is kept, and on the other platforms
 * tested a flag is an integer preference under the prefix NativeSettings_. Restarts between
 * writing and reading show what was really persisted. An unset key reads false, as does a failed
 * native read, which also logs an error.
 */
#include "TBFramework/TBBase/Native/TBBaseNativeSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeRegistry.h"
#include "android/Backends.h"
#include "android/TBBaseAndroidSettingsStandIn.h"
#include "android/settings/FileNativeSettings.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::Application;
using engine::PlayerPrefs;
using engine::RuntimePlatform;
using TB::Base::TBBaseNativeSettings;

class TBBaseNativeSettingsTest : public engine::testing::EngineTest {
protected:
    // A process restart on the same device: the platform is the runner's to set again.
    void RestartOn(RuntimePlatform platform) {
        Restart();
        Application::SetPlatform(platform);
    }
    bool AndroidFileExists() const {
        return std::filesystem::exists(dataPath() / "android" / "TBBaseAndroidSettings.json");
    }
};

TEST_F(TBBaseNativeSettingsTest, AKeyNeverSetIsFalseOnEveryPlatform) {
    // Switching platforms inside one process is enough to switch the backing store, since no
    // restart happens between the passes.
    for (auto platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer,
                          RuntimePlatform::LinuxEditor}) {
        Application::SetPlatform(platform);
        EXPECT_FALSE(TBBaseNativeSettings::GetBoolValue("TBDiagnosticsEnabledStartup")) << engine::ToString(platform);
    }
    EXPECT_TRUE(log().Lines().empty()) << log().Dump();
}

TEST_F(TBBaseNativeSettingsTest, OnAndroidTheNativeSettingsKeepTheValueAcrossARestart) {
    Application::SetPlatform(RuntimePlatform::Android);
    TBBaseNativeSettings::SetBoolValue("TBDiagnosticsEnabledStartup", true);
    // Writing true and then false checks that the last write wins; if the first one stuck, the
    // read after the restart would be true.
    TBBaseNativeSettings::SetBoolValue("other", true);
    TBBaseNativeSettings::SetBoolValue("other", false);

    RestartOn(RuntimePlatform::Android);

    EXPECT_TRUE(TBBaseNativeSettings::GetBoolValue("TBDiagnosticsEnabledStartup"));
    EXPECT_FALSE(TBBaseNativeSettings::GetBoolValue("other"));
    EXPECT_TRUE(android::FileNativeSettings::Current()->Values().count("TBDiagnosticsEnabledStartup"))
        << "the key reaches the native side unchanged";
    // The prefixed key belongs to the preference route, so its absence shows that Android did not
    // write to both places.
    EXPECT_FALSE(PlayerPrefs::HasKey("NativeSettings_TBDiagnosticsEnabledStartup"));
}

TEST_F(TBBaseNativeSettingsTest, ElsewhereAnIntPreferenceKeepsTheValueAcrossARestart) {
    TBBaseNativeSettings::SetBoolValue("TBDiagnosticsEnabledStartup", true);
    TBBaseNativeSettings::SetBoolValue("other", false);
    // Saved at once: dropping the unsaved store would lose nothing.
    PlayerPrefs::Reset();

    RestartOn(RuntimePlatform::LinuxPlayer);

    EXPECT_TRUE(TBBaseNativeSettings::GetBoolValue("TBDiagnosticsEnabledStartup"));
    // The default of -1 separates a stored number from an absent key: true is stored as 1, and
    // false is stored as 0 instead of being left out.
    EXPECT_EQ(PlayerPrefs::GetInt("NativeSettings_TBDiagnosticsEnabledStartup", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NativeSettings_other", -1), 0);
    EXPECT_FALSE(TBBaseNativeSettings::GetBoolValue("other"));
    EXPECT_FALSE(AndroidFileExists());
}

TEST_F(TBBaseNativeSettingsTest, OnIOSNothingIsKept) {
    // The write is accepted silently, but the read gives false and neither of the two stores holds
    // anything.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    TBBaseNativeSettings::SetBoolValue("TBDiagnosticsEnabledStartup", true);
    EXPECT_FALSE(TBBaseNativeSettings::GetBoolValue("TBDiagnosticsEnabledStartup"));
    EXPECT_FALSE(PlayerPrefs::HasKey("NativeSettings_TBDiagnosticsEnabledStartup"));
    EXPECT_FALSE(AndroidFileExists());
}

TEST_F(TBBaseNativeSettingsTest, ANativeFailureOnAndroidIsLoggedAndReadsFalse) {
    Application::SetPlatform(RuntimePlatform::Android);
    // Stored as true first, so the false read below is the result of the failure and not of the
    // stored value.
    TBBaseNativeSettings::SetBoolValue("flag", true);
    android::TBBaseAndroidSettingsStandIn::Current()->FailNext("storage gone");

    EXPECT_FALSE(TBBaseNativeSettings::GetBoolValue("flag"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TBBaseAndroidSettings: getBoolean(flag) failed: "
                                                       "java.lang.RuntimeException: storage gone"));

    // Replaces the registered class with null, so the following write fails at the class lookup;
    // the error names the setter and the key, and no exception leaves SetBoolValue.
    android::AndroidNativeRegistry::Register(android::TBBaseAndroidSettingsStandIn::ClassName, nullptr);
    TBBaseNativeSettings::SetBoolValue("flag", false);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "setBoolean(flag) failed: java.lang.ClassNotFoundException"));
}

TEST_F(TBBaseNativeSettingsTest, OnAndroidAnInstalledSettingsBackendGetsEveryCall) {
    // A replacement backend that keeps values in memory and records each call with its argument,
    // so the test can compare the exact sequence.
    struct RecordingSettings : android::NativeSettings {
        std::map<std::string, bool> values;
        std::vector<std::string> calls;
        bool GetBoolean(const std::string& key, bool defaultValue) override {
            calls.push_back("get " + key + (defaultValue ? " true" : " false"));
            const auto it = values.find(key);
            return it == values.end() ? defaultValue : it->second;
        }
        void SetBoolean(const std::string& key, bool value) override {
            calls.push_back("set " + key + (value ? " true" : " false"));
            values[key] = value;
        }
    };
    auto backend = std::make_shared<RecordingSettings>();
    // Installed before the first settings call, so that both calls reach this backend.
    android::Backends::Install(backend);
    Application::SetPlatform(RuntimePlatform::Android);
    TBBaseNativeSettings::SetBoolValue("TBDiagnosticsEnabledStartup", true);
    EXPECT_TRUE(TBBaseNativeSettings::GetBoolValue("TBDiagnosticsEnabledStartup"));
    // The read passes false as its default, yet the answer is true because the backend found the
    // value stored by the write.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"set TBDiagnosticsEnabledStartup true",
                                                         "get TBDiagnosticsEnabledStartup false"}));
    EXPECT_FALSE(AndroidFileExists()) << "the stand-in's file is out of the way";
}

}  // namespace
