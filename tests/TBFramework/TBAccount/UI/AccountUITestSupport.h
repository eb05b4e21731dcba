#pragma once

#include <gtest/gtest.h>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/AccountLayoutFiles.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"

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

}  // namespace TB::Account::UI::testing
