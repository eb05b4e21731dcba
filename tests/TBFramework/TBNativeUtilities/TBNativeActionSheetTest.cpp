#include "TBFramework/TBNativeUtilities/TBNativeActionSheet.h"
#include "TBFramework/TBNativeUtilities/TBNativePopup.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "android/dialogs/HeadlessNativeDialogs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace TB::NativeUtilities::ActionSheet;
using ::testing::ElementsAre;

namespace {

// The order carries meaning: 照片 is index 0 and 相机 is index 1, the numbers the assertions below
// count on.
const std::vector<std::string> PictureActions = {"照片", "相机"};

class TBNativeActionSheetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    // Hear("first:") called with 1 records "first:1"; an empty prefix records the bare number. The
    // lambda holds this, so the fixture has to outlive the callback.
    std::function<void(int)> Hear(const std::string& who) {
        return [this, who](int index) { heard.push_back(who + std::to_string(index)); };
    }
    std::vector<std::string> heard;
};

TEST_F(TBNativeActionSheetTest, TheNativeSheetAnswersTheChosenIndexToTheLatestCallback) {
    auto dialogs = android::HeadlessNativeDialogs::Current();
    TBNativeActionSheet::ShowActionSheet("", "", "取消", PictureActions, Hear("first:"));
    TBNativeActionSheet::ShowActionSheet("", "", "取消", PictureActions, Hear("second:"));
    ASSERT_EQ(dialogs->Dialogs().size(), 2u);
    EXPECT_TRUE(dialogs->Dialogs()[0].isActionSheet);
    EXPECT_EQ(dialogs->Dialogs()[0].actions, PictureActions);
    EXPECT_EQ(dialogs->Dialogs()[0].noText, "取消");
    // Dialogs are answered in the order they were opened. A row is chosen by its text and becomes
    // its index, here 1, while "no" stands for the cancel button and becomes -1.
    dialogs->Answer("相机");
    dialogs->Answer("no");
    Step();
    EXPECT_THAT(heard, ElementsAre("second:1", "second:-1")) << "either answer reaches the later callback";
}

TEST_F(TBNativeActionSheetTest, AnAnswerThatIsNoNumberCallsNothing) {
    auto* listener = Core::TBNativeActionSheetCallbackListener::Instance();
    listener->SetCallbackAction(Hear(""));
    // "1x" checks that the whole text has to be a number, and 99999999999 does not fit a 32-bit
    // int, so neither a leading digit nor a wrapped value may reach the callback.
    for (const char* answer : {"abc", "", "1x", "99999999999"}) listener->HandleOnActionSelected(answer);
    listener->HandleOnActionSelected("0");
    EXPECT_THAT(heard, ElementsAre("0"));
    EXPECT_TRUE(log().Contains("TBNativeActionSheetCallbackListener:Failed to parse abc as int"));
}

TEST_F(TBNativeActionSheetTest, OffAndroidTheInAppSheetShowsItsRowsAndGoesWithTheAnswer) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    TBNativeActionSheet::ShowActionSheet("", " ", "取消", PictureActions, Hear(""));
    auto* sheet = TBNativeActionSheetEngineEditor::Current();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->_titleMessageContainer->activeSelf()) << "no title and a blank message";
    ASSERT_EQ(sheet->Options().size(), 2u);
    EXPECT_EQ(sheet->Options()[1]->optionText->text(), "相机");
    // While a sheet is up, a second request is dropped together with its callback: the press below
    // yields "1" and nothing with the "other:" prefix.
    TBNativeActionSheet::ShowActionSheet("Other", "", "", {"A"}, Hear("other:"));
    EXPECT_EQ(TBNativeActionSheetEngineEditor::Current(), sheet) << "one sheet at a time";
    sheet->Options()[1]->_button->Press();
    Step();
    EXPECT_EQ(TBNativeActionSheetEngineEditor::Current(), nullptr);
    EXPECT_THAT(heard, ElementsAre("1"));

    TBNativeActionSheet::ShowActionSheet("Choose", "", " ", PictureActions, Hear(""));
    sheet = TBNativeActionSheetEngineEditor::Current();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->_titleMessageContainer->activeSelf());
    EXPECT_FALSE(sheet->_cancelOption->gameObject()->activeSelf()) << "a blank cancel text has no row";
    sheet->_cancelOption->_button->Press();  // hidden: a tap cannot reach it
    // If the hidden button had closed the sheet, this call would have had room to open a new one.
    // Finding the same sheet shows that the press had no effect.
    TBNativeActionSheet::ShowActionSheet("", "", "取消", PictureActions, Hear("again:"));
    EXPECT_EQ(TBNativeActionSheetEngineEditor::Current(), sheet);
}

TEST_F(TBNativeActionSheetTest, TheInAppSheetsCancelRowAnswersMinusOne) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    TBNativeActionSheet::ShowActionSheet("", "", "取消", PictureActions, Hear(""));
    // There is no Step between the press and the check: the in-app sheet calls back from inside
    // the press.
    TBNativeActionSheetEngineEditor::Current()->_cancelOption->_button->Press();
    EXPECT_THAT(heard, ElementsAre("-1"));
}

TEST_F(TBNativeActionSheetTest, ThePopupAnswersOneForYesAndEachPopupItsOwnCallback) {
    auto dialogs = android::HeadlessNativeDialogs::Current();
    TB::NativeUtilities::Popup::TBNativePopup::ShowPopup("Allow?", "The camera", "Yes", "No", Hear("first:"));
    TB::NativeUtilities::Popup::TBNativePopup::ShowPopup("Allow?", "The microphone", "Yes", "No", Hear("second:"));
    dialogs->Answer("yes");
    dialogs->Answer("no");
    Step();
    EXPECT_THAT(heard, ElementsAre("first:1", "second:0"));
    // This entry point takes a bare number with nothing to tell the popups apart, so it goes to
    // the callback stored last. It also answers without a Step.
    TB::NativeUtilities::Popup::TBNativePopup::HandleOnIOSActionSelected(1);
    EXPECT_EQ(heard.back(), "second:1") << "the iOS path answers the latest";
}

}  // namespace
