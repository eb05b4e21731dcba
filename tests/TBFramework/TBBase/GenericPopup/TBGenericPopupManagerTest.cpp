/*
 * Drives the generic popup manager through its UI: popups are shown, tapped and closed, and the
 * tests read the callbacks' journal, the template on screen and the log. With none open, a new
 * popup goes up at once; further ones wait, and closing the current one by a button runs its close
 * callback and then brings up the next. After ShowPopup the tests call Step before they look at
 * the popup's UI. Prefabs and the configuration file have to be in place before ShowPopup.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "../PopupTestSupport.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <tuple>

namespace TB::Base::GenericPopup {
namespace {

using ::testing::ElementsAre;

class TBGenericPopupManagerTest : public testing::PopupTest {
protected:
    // Builds a popup whose message is its name, so journal and screen can be matched. The close
    // callback's bool is true for the right button; the left button and the back key both arrive
    // as false. Returns the id that ClosePopup takes.
    int64_t Show(const std::string& name, bool twoButtons = true) {
        const TBGenericPopupConfiguration config =
            twoButtons ? TBGenericPopupConfiguration(name, "Yes", "No", HeaderIcons::Nubo_Happy, "", true, false)
                       : TBGenericPopupConfiguration(name, "OK", HeaderIcons::Nubo_Happy, "", true, false);
        return TBGenericPopupManager::ShowPopup(
            config, [this, name](bool right) { journal.push_back("close " + name + (right ? " right" : " left")); },
            [this, name] { journal.push_back("show " + name); },
            [this, name](std::string target) { journal.push_back("link " + name + " " + target); });
    }
    // With no popup open it returns a marker text, so a failed comparison says so instead of
    // crashing on a null pointer.
    std::string MessageOnScreen() { return PopupUI() ? PopupUI()->messageText->text() : std::string("(none)"); }

    std::vector<std::string> journal;
};

TEST_F(TBGenericPopupManagerTest, OnePopupAtATimeWithTheOthersWaitingTheirTurn) {
    Show("A");
    Show("B");
    Show("C", false);
    // The show callback has already run, before Step: the first popup goes up inside ShowPopup
    // itself. B and C make the waiting count 2, since the one on display is not counted.
    EXPECT_THAT(journal, ElementsAre("show A"));
    EXPECT_EQ(TBGenericPopupManager::Instance().WaitingCount(), 2);
    Step();
    EXPECT_EQ(MessageOnScreen(), "A");

    TapRight();
    // The close callback runs before the next popup is displayed.
    EXPECT_THAT(journal, ElementsAre("show A", "close A right", "show B"));
    EXPECT_EQ(MessageOnScreen(), "B");
    TapLeft();
    EXPECT_EQ(MessageOnScreen(), "C");
    EXPECT_FALSE(PopupUI()->leftButton->gameObject()->activeSelf());  // a one-button popup
    // C has no left button to tap, yet the back key still closes it and reports false, which the
    // journal writes as left.
    PressBack();
    EXPECT_THAT(journal, ElementsAre("show A", "close A right", "show B", "close B left", "show C", "close C left"));
    EXPECT_FALSE(TBGenericPopupManager::IsShowing());
    EXPECT_EQ(TBGenericPopupManager::Instance().CurrentGenericPopupId(), -1);
    EXPECT_EQ(engine::GameObject::Find("TBGenericPopup(Clone)"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0) << log().Dump();
    EXPECT_EQ(log().Count(engine::LogType::Warning, ""), 0) << log().Dump();
}

// B leaves the queue before its turn, the unknown id is ignored, and closing A by id skips its
// close callback, so the journal holds the single entry "show A".
TEST_F(TBGenericPopupManagerTest, ClosingByIdDropsAWaitingPopupAndClosesTheShownOneSilently) {
    EXPECT_FALSE(TBGenericPopupManager::IsShowing());
    const int64_t a = Show("A");
    const int64_t b = Show("B");
    TBGenericPopupManager::ClosePopup(b);
    TBGenericPopupManager::ClosePopup(12345);  // neither shown nor waiting
    EXPECT_EQ(TBGenericPopupManager::Instance().WaitingCount(), 0);
    TBGenericPopupManager::ClosePopup(a);
    Step();
    EXPECT_THAT(journal, ElementsAre("show A"));
    EXPECT_FALSE(TBGenericPopupManager::IsShowing());
}

TEST_F(TBGenericPopupManagerTest, PopupsMadeInOneClockTickKeepTheirOwnIds) {
    std::set<int64_t> ids;
    int64_t last = 0;
    for (int i = 0; i < 100; ++i) {
        const TBGenericPopupConfiguration config("m", "OK", HeaderIcons::None, "", true, false);
        // Ids must grow strictly, starting above 0, even when configurations are made faster than
        // the clock moves. The queue tells popups apart by id, so equal ids would cost one of them
        // its turn.
        EXPECT_GT(config.PopupID, last);
        last = config.PopupID;
        ids.insert(config.PopupID);
    }
    EXPECT_EQ(ids.size(), 100u);

    Show("A");
    Show("B");
    Show("C");
    Step();
    TapRight();
    TapRight();
    TapRight();
    EXPECT_THAT(journal, ElementsAre("show A", "close A right", "show B", "close B right", "show C", "close C right"));

    // A configuration given an id already waiting is refused, not shown twice.
    TBGenericPopupConfiguration first("first", "OK", HeaderIcons::None, "", true, false);
    TBGenericPopupConfiguration copy("copy", "OK", HeaderIcons::None, "", true, false);
    TBGenericPopupConfiguration again("again", "OK", HeaderIcons::None, "", true, false);
    // With this id shared, first is shown, copy waits, and again is refused as a duplicate: the
    // waiting count is 1, not 2.
    copy.PopupID = again.PopupID;
    TBGenericPopupManager::ShowPopup(first, [] {});
    TBGenericPopupManager::ShowPopup(copy, [] {});
    TBGenericPopupManager::ShowPopup(again, [] {});
    EXPECT_EQ(TBGenericPopupManager::Instance().WaitingCount(), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "is already shown or waiting"));
}

TEST_F(TBGenericPopupManagerTest, ALinkTapReachesTheLinkCallbackAndLeavesThePopupOpen) {
    const TBGenericPopupConfiguration config("Open the <a href=opensettings>Settings app</a> to check.", "OK",
                                             HeaderIcons::None, "", true, false);
    TBGenericPopupManager::ShowPopup(
        config, [this](bool) { journal.push_back("closed"); }, {},
        [this](std::string target) { journal.push_back("link " + target); });
    Step();
    auto* text = PopupUI()->messageText.get();
    // Both assertions guard the indexing below: a message with one link must give one entry, with
    // at least one box to tap.
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    ASSERT_FALSE(text->hrefInfos()[0].boxes.empty());
    Tap(ScreenPoint(text->rectTransform(), text->hrefInfos()[0].boxes[0].center()));
    // There is no closed entry: a link tap must not count as an answer to the popup.
    EXPECT_THAT(journal, ElementsAre("link opensettings"));
    EXPECT_TRUE(TBGenericPopupManager::IsShowing());
}

TEST_F(TBGenericPopupManagerTest, AMessageTooTallForItsBoxIsSetSmallerUntilTheWholeOfItShows) {
    // Both messages ask for size 72. The short one fits and keeps it; the long one must come out
    // below 72.
    for (const char* message : {"短句", "感谢您使用本产品。为了保护您的合法权益，创建账号前请务必仔细阅读、充分理解《服务条款》《隐私协议》"
                                        "《儿童个人信息保护规则》。如您同意上述文件的全部内容，请点击 “同意” 按钮以继续。"}) {
        TBGenericPopupConfiguration config(message, "同意", "取消", HeaderIcons::None, "", false, true);
        config.FontSize = 72;
        TBGenericPopupManager::ShowPopup(config, [](bool) {});
        Step();
        auto* text = PopupUI()->messageText.get();
        EXPECT_LE(text->preferredHeight(), text->rectTransform()->rect().height + 0.5f) << message;
        if (std::string(message) == "短句") EXPECT_EQ(text->fontSize(), 72) << "a message that fits keeps the size asked for";
        else EXPECT_LT(text->fontSize(), 72);
        // Closes this popup so that the next message is displayed instead of waiting behind it.
        TapLeft();
    }
}

TEST_F(TBGenericPopupManagerTest, TheConfigurationSetsUpTheTemplate) {
    TBBaseTestMode::Instance()->SetEnabled(true);  // the watermark is for testers
    TBGenericPopupConfiguration config("Big words", "OK", "Later", HeaderIcons::Nubo_Annoyed, "BaseCDF-1", false, true);
    config.FontSize = 52;
    config.EnableMaxCameraDepth();
    TBGenericPopupManager::ShowPopup(config, [](bool) {});
    Step();
    auto* ui = PopupUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject()->name(), "TBGenericPopupFixedSize(Clone)");
    EXPECT_EQ(ui->messageText->fontSize(), 52);
    EXPECT_EQ(ui->watermarkText->text(), "BaseCDF-1");
    EXPECT_EQ(ui->rightButtonText->text(), "OK");
    EXPECT_EQ(ui->leftButtonText->text(), "Later");
    EXPECT_EQ(ui->leftButton->GetComponent<engine::ui::Image>()->color(), Base::UI::TBBasePopupButtonColors::Cancel)
        << "the left button declines, as the back key does: it looks the safe choice";
    EXPECT_EQ(ui->rightButton->GetComponent<engine::ui::Image>()->color(), Base::UI::TBBasePopupButtonColors::Confirm);
    EXPECT_EQ(ui->background->color(), ui->transparentColor);
    EXPECT_EQ(ui->popupCamera->depth(), TBGenericPopupUI::MaxCameraDepth);
    // Checks the icons that should be hidden as well as the one asked for, so a template that
    // leaves another icon active fails.
    for (const auto& icon : ui->headerIcons)
        EXPECT_EQ(icon.target->activeSelf(), icon.IconType == HeaderIcons::Nubo_Annoyed) << ToString(icon.IconType);
    // This test writes no custom configuration file, so the manager is expected to log a null
    // config and use the built-in template.
    EXPECT_TRUE(log().Contains("TBGenericPopup Custom UI Config: Config is null"));
}

// A child never sees the watermark: it is a tester's code, shown in test mode only.
TEST_F(TBGenericPopupManagerTest, TheWatermarkShowsOnlyInTestMode) {
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "a child's run");
        TBBaseTestMode::Instance()->SetEnabled(testMode);
        bool closed = false;
        TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration("Oops", "OK", HeaderIcons::None, "BaseCDF-1", false, false),
                                         [&closed](bool) { closed = true; });
        Step();
        ASSERT_NE(PopupUI(), nullptr);
        EXPECT_EQ(PopupUI()->watermarkText->text(), testMode ? "BaseCDF-1" : "");
        PopupUI()->rightButton->Press();
        // Waits for the close callback before the next pass, because closed lives in this pass and
        // the callback holds a reference to it.
        ASSERT_TRUE(RunUntil([&closed] { return closed; }, 2));
    }
}

TEST_F(TBGenericPopupManagerTest, ACustomHeaderAndACustomTemplateAreUsed) {
    engine::Resources::RegisterPrefab("Test/Header", [](engine::Transform* parent) {
        return engine::GameObject::CreateUI("Header", parent);
    });
    // Wraps the stock template and renames it, so the popup works as usual while its object name
    // tells which prefab was used.
    engine::Resources::RegisterPrefab("Test/MyPopup", [](engine::Transform* parent) {
        auto* popup = engine::Resources::LoadPrefab(TBGenericPopupManager::GenericPopupResourcePath)->Instantiate(parent);
        popup->SetName("MyPopup");
        return popup;
    });
    WriteResource("TBGenericPopup/TBGenericPopupCustomUIConfig.json", R"({"customPopupTemplate":"Test/MyPopup"})");
    const TBGenericPopupCustomConfiguration config("Hi", "OK", "Test/Header", "", true, false);
    TBGenericPopupManager::ShowPopup(config, [](bool) {});
    Step();
    auto* ui = PopupUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject()->name(), "MyPopup(Clone)");
    EXPECT_TRUE(log().Contains("TBGenericPopup Custom UI Config Load: TBGenericPopup/TBGenericPopupCustomUIConfig"));
    auto* header = ui->headerContainer->Find("Header(Clone)");
    ASSERT_NE(header, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(header);
    ASSERT_NE(rect, nullptr);
    // The header is expected to stand by its bottom centre on the bottom of its container, with no
    // offset.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2::zero());
}

TEST_F(TBGenericPopupManagerTest, APortraitPopupMatchesWidthAndFollowsATurnToLandscape) {
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    Show("A");
    Step();
    // The scaler pointer is kept across the turn, so the open popup itself has to adjust, without
    // being rebuilt. RunFor leaves it time to follow the change.
    auto* scaler = PopupUI()->canvasScaler();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), TBGenericPopupUI::PortraitCanvasScalerMatch);
    TBBaseOrientationController::Instance().ChangeOrientation(engine::ScreenOrientation::LandscapeLeft);
    RunFor(0.5f);
    EXPECT_GT(engine::Screen::width(), engine::Screen::height());
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

// The fixed-size popup keeps one pixel a unit on a full-size screen and shrinks on a smaller one,
// so its header picture stays on the screen; its one button stands in the middle, and a popup
// with two keeps them apart.
TEST_F(TBGenericPopupManagerTest, TheFixedSizePopupShrinksToAScreenShorterThanItsOwn) {
    // The expected factor follows the height and is capped at 1: 1440 / 1080 would be 1.33 but
    // stays 1, and 800 / 1080 gives about 0.74. Width does not decide, since 1280 / 1920 would
    // give 0.67.
    const std::tuple<int, int, float> cases[] = {{1920, 1080, 1.0f}, {2560, 1440, 1.0f}, {1280, 800, 800.0f / 1080.0f}};
    for (const auto& [width, height, factor] : cases) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetResolution(width, height);
        TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration("Offline", "OK", HeaderIcons::Nubo_Happy, "", false, false),
                                         [](bool) {});
        Step();
        auto* scaler = PopupUI() ? PopupUI()->canvasScaler() : nullptr;
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->uiScaleMode(), engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize);
        EXPECT_FLOAT_EQ(scaler->scaleFactor(), factor);
        EXPECT_FLOAT_EQ(PopupUI()->rightButton->rectTransform()->anchoredPosition().x, 0.0f) << "a lone button stands in the middle";
        // Closes the popup through its click event and lets it finish before the next resolution;
        // otherwise the next popup would wait in the queue.
        PopupUI()->rightButton->onClick().Invoke();
        RunFor(1.0f);
    }
    // Runs at the last resolution of the loop, 1280 x 800, and expects the two buttons on either
    // side of the middle.
    Show("Two");
    Step();
    EXPECT_GT(PopupUI()->rightButton->rectTransform()->anchoredPosition().x, 0.0f);
    EXPECT_LT(PopupUI()->leftButton->rectTransform()->anchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace TB::Base::GenericPopup
