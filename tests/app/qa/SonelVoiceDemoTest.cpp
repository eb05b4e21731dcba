/*
 * Creates the voice demo window from the source tree's own prefab, then drives it through its
 * buttons, text fields and callbacks and reads back its state and text. Visibility also depends on
 * test mode, which is reached through a shared instance, so the window test sets it explicitly
 * both ways.
 */
#include "app/qa/Demo/SonelVoiceDemo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace TB::QL::QA {
namespace {

class SonelVoiceDemoTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource("Demo/SonelVoiceDemo.prefab.json",
                      engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/Demo/SonelVoiceDemo.prefab.json"));
        demo = SonelVoiceDemo::Create();
        ASSERT_NE(demo, nullptr);
    }
    // Permission is granted in both cases, so the enabled flag is the one thing that differs
    // between on and off.
    void TestMode(bool on) {
        Base::TBBaseTestMode::Instance()->SetPermitted(true);
        Base::TBBaseTestMode::Instance()->SetEnabled(on);
    }
    // Inactive children are searched too. The result is null when no field has the name, and
    // callers use it unchecked, so the name must exist in the prefab.
    engine::ui::InputField* Field(const char* name) {
        for (auto* field : demo->GetComponentsInChildren<engine::ui::InputField>(true))
            if (field->gameObject()->name() == name) return field;
        return nullptr;
    }
    SonelVoiceDemo* demo = nullptr;
};

TEST_F(SonelVoiceDemoTest, TheWindowShowsOnlyInTestModeWithShowWindowSet) {
    EXPECT_EQ(SonelVoiceDemo::Instance(), demo) << "the process's one";
    TestMode(false);
    Step();
    EXPECT_FALSE(demo->WindowShown()) << "showWindow is set, test mode is off";
    TestMode(true);
    Step();
    EXPECT_TRUE(demo->WindowShown());
    // Closing clears showWindow itself, so the window goes away while test mode is still on.
    ASSERT_TRUE(demo->Press("关闭"));
    Step();
    EXPECT_FALSE(demo->showWindow);
    EXPECT_FALSE(demo->WindowShown());
    EXPECT_TRUE(log().Contains("SonelTest.关闭面板并停止测试"));
}

TEST_F(SonelVoiceDemoTest, TheVolumeLineKeepsTheLastTwentyAndTheInfoListRunsNewestFirst) {
    // 25 volumes go in and 20 are kept: 1 to 5 drop off the front, which leaves 6 first.
    for (int volume = 1; volume <= 25; ++volume) demo->VolumeCallback(volume);
    ASSERT_EQ(demo->volumeList.size(), SonelVoiceDemo::KeptVolumes);
    EXPECT_EQ(demo->volumeList.front(), 6);
    EXPECT_EQ(demo->VolumeText(), "Volume: 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\n");

    // Emptied so that the entry numbers below start at 0.
    demo->info.clear();
    demo->AddInfo("\nfirst line\nsecond");
    ASSERT_TRUE(demo->Press("TestInfo"));
    // A default result carries no details, so this adds the third entry, number 2, which is listed
    // first.
    demo->ScoreCallback(IEvaluationResult{});
    const auto labels = demo->InfoLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "2. ScoreCallback.details == null!");
    EXPECT_EQ(labels[1].rfind("1. test info ", 0), 0u) << labels[1];
    EXPECT_EQ(labels[2], "0. first line") << "an entry's first line that is not empty";
    EXPECT_TRUE(log().Contains("ReadComponent.ScoreCallback.details == null!"));
    // The button goes by entry number, not by row: Info0 is the oldest entry, shown last.
    ASSERT_TRUE(demo->Press("Info0"));
    EXPECT_EQ(demo->curInfoIndex, 0);
    EXPECT_NE(demo->VolumeText().find("\n\nfirst line\nsecond"), std::string::npos) << "the selected entry under the volumes";
}

TEST_F(SonelVoiceDemoTest, TheVoiceSettingsTakeWholeNumbersAndThePresets) {
    Field("autoCut")->SetText("x1");
    Field("frontTime")->SetText("80");
    Field("speechTimeout")->SetText("-1");
    ASSERT_TRUE(demo->Press("SetVeeManagerConfig"));
    EXPECT_EQ(demo->autoCut, 0) << "not a whole number";
    EXPECT_EQ(Field("autoCut")->text(), "0");
    EXPECT_EQ(demo->frontTime, 80);
    EXPECT_EQ(demo->speechTimeout, -1);
    // The preset replaces the typed frontTime of 80 with 90, while autoCut and speechTimeout end
    // as they were, 0 and -1.
    ASSERT_TRUE(demo->Press("开放语音OpenVoiceActivity"));
    EXPECT_EQ(std::vector<int>({demo->autoCut, demo->frontTime, demo->backTime, demo->speechTimeout}), std::vector<int>({0, 90, 90, -1}));
    EXPECT_EQ(demo->info.back(), "SetVeeManagerConfig: 0, 90, 90, -1");
}

}  // namespace
}  // namespace TB::QL::QA
