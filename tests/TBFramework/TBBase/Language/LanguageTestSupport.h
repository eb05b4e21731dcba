#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "android/JavaLocaleStandIn.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace language_test {

// A fresh world with a build whose languages the test picks (GooglePlay, English and
// ChineseSimplified supported, English by default) and a device set to English.
class LanguageTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteBuild();
    }

    void WriteBuild(const std::string& platform = "GooglePlay", const std::string& defaultLanguage = "English",
                    const std::vector<std::string>& supported = {"English", "ChineseSimplified"}) {
        nlohmann::json data;
        data["buildInformationData"] = {
            {"platform", platform}, {"defaultLanguage", defaultLanguage}, {"supportedLanguages", supported}};
        data["baseInformationData"] = {{"killPrivacyPolicy", true}};
        WriteResource("TBBaseRuntimeData.json", data.dump());
    }

    // The device: its system language and, on Android, its default locale.
    static void SetDevice(engine::SystemLanguage language, const std::string& androidLocale = "") {
        engine::Application::SetSystemLanguage(language);
        if (androidLocale.empty()) {
            engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
            return;
        }
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        android::JavaLocaleStandIn::Current()->SetDefaultLocale(androidLocale);
    }

    static TB::Base::TBBaseLanguageManager& Manager() { return TB::Base::TBBaseLanguageManager::Instance(); }

    // Steps frames until the predicate holds. Parsing runs on a real thread, so the limit is
    // wall-clock time, not the stepped clock (a busy machine may need many frames).
    bool RunUntilDone(const std::function<bool()>& predicate) { return StepUntilRealTime(predicate, 20.0); }
    bool RunUntilLoaded(const std::string& moduleKey) {
        return RunUntilDone([&] { return Manager().IsModuleLanguageLoaded(moduleKey); });
    }

    // The shipped resources of a folder, copied into the test's content.
    void CopyShippedResources(const std::string& folder) {
        const std::filesystem::path shipped = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / folder)) {
            if (!entry.is_regular_file()) continue;
            WriteResource(std::filesystem::relative(entry.path(), shipped).string(), engine::testing::FileText(entry.path()));
        }
    }
};

}  // namespace language_test
