#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/AccountLayoutFiles.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace TB::Account::UI::testing {

// A running account module whose UI manager is ready, on a landscape screen.
class AccountUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteAccountLayoutFiles([this](const std::string& path, const std::string& text) { WriteResource(path, text); });
        WriteResources();
        engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::LandscapeLeft);
        Base::TBFrameworkRegistry::RegisterPrefabs();
        TBAccount::CreateInstance().Initialize();
        ASSERT_TRUE(StepUntilRealTime([] { return TBAccount::Instance()->UIManager() != nullptr; }));
    }
    // Before the module starts.
    virtual void WriteResources() {
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
    }
    static TBAccountUIManager& Manager() { return *TBAccount::Instance()->UIManager(); }
};

// The shipped screens (their prefab files) on a running account module.
class ShippedPanelsTest : public AccountUITest {
protected:
    void WriteResources() override {
        AccountUITest::WriteResources();
        const std::filesystem::path shipped = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
        for (const auto& file : std::filesystem::directory_iterator(shipped / "Panels"))
            WriteResource("Panels/" + file.path().filename().string(), engine::testing::FileText(file.path().string()));
        Base::TBFrameworkRegistry::RegisterTypes();
    }
    // A step's panel of the type, opened, with the actions it takes recorded.
    std::shared_ptr<TBAccountStandInPanel> Open(const std::string& type, const std::vector<std::string>& actions) {
        auto panel = TBAccountStandInPanel::Make(type);
        for (const auto& action : actions)
            panel->On(action, [this, action](const TBAccountStandInPanel::Args& args) {
                std::string line = action;
                for (const auto& arg : args) line += " " + arg;
                raised.push_back(line);
            });
        panel->Open();
        return panel;
    }
    // The live screen of the type, or none.
    template <class T>
    T* View() {
        for (auto* panel : Manager().gameObject()->GetComponentsInChildren<T>(true))
            if (!panel->gameObject()->IsDestroyRequested()) return panel;
        return nullptr;
    }
    std::vector<std::string> raised;
};

}  // namespace TB::Account::UI::testing
