/*
 * Plays the WeChat popups in simulated time and checks when they accept input, what closes them
 * and which callbacks run. The follow popup is driven through its manager, which holds a wait
 * until a picture is there; message popups are opened by static calls and reached through
 * Current(). Both kinds ignore taps while growing in, so a test has to let time pass before it
 * presses anything.
 */
#include "TBFramework/TBWeChat/TBWeChatPopup.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"

namespace {

using TB::WeChat::TBWeChatCustomPopup;
using TB::WeChat::TBWeChatPopupManager;
using ::testing::ElementsAre;

class TBWeChatPopupTest : public engine::ui::test::UITest {
protected:
    // Steps twice so that the key press has been seen and acted on before the caller checks the
    // result.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    }
};

// The picture's tappable setting is the only difference between the two rounds; the close button
// and the back key must work the same in both.
TEST_F(TBWeChatPopupTest, TheFollowPopupWaitsForItsPictureAndTakesInputOnlyOnceItHasGrownIn) {
    for (const bool tappable : {true, false}) {
        SCOPED_TRACE(tappable ? "tappable picture" : "picture not tappable");
        TBWeChatPopupManager manager;
        manager.Initialize();
        int closed = 0;
        manager.OnPopupClosed.Add([&] { ++closed; });
        auto* popup = manager.Popup();

        EXPECT_FALSE(manager.TryAnimateOutPopup());
        // Refused for want of a picture, but the request is noted as a wait. The hide call just
        // before it had nothing to hide and returned false.
        EXPECT_FALSE(manager.TryAnimateInPopup());
        EXPECT_TRUE(manager.IsWaitingToShow());
        // The text is no real image, yet from here on the popup counts as having a picture and can
        // be shown.
        manager.UpdatePopupImage("picture bytes");
        EXPECT_FALSE(manager.IsShowing()) << "the module shows it when it sees the waiting flag";
        // The result is false because nothing is showing, but the call still drops the wait.
        EXPECT_FALSE(manager.TryAnimateOutPopup());
        EXPECT_FALSE(manager.IsWaitingToShow()) << "hiding clears the wait";

        manager.ToggleRawImageButtonInteraction(tappable);
        ASSERT_TRUE(manager.TryAnimateInPopup());
        EXPECT_FALSE(manager.TryAnimateInPopup()) << "already showing";
        // Growing in ends somewhere between 0.5 and 0.7 seconds: the checks after this step find
        // input off, those after the next find it on.
        RunFor(0.5f);
        EXPECT_FALSE(popup->IsCloseTappable()) << "no input while it grows in";
        EXPECT_FALSE(popup->IsPictureTappable());
        RunFor(0.2f);
        EXPECT_TRUE(popup->IsCloseTappable());
        EXPECT_EQ(popup->IsPictureTappable(), tappable);
        EXPECT_FLOAT_EQ(popup->popupRectTransform->localScale().x, 1.0f);

        PressBack();
        EXPECT_EQ(closed, 1) << "the back key closes it as the close button does";
        EXPECT_FALSE(popup->IsCloseTappable());
        EXPECT_TRUE(popup->gameObject()->activeSelf()) << "while it shrinks away";
        // Long enough for the shrinking to finish, after which the object is inactive and a
        // further back key must not count as another close.
        RunFor(0.6f);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        PressBack();
        EXPECT_EQ(closed, 1) << "hidden, the back key does nothing";
    }
}

// Callbacks are collected in one list, so their order and any extra run show up in the
// comparisons.
TEST_F(TBWeChatPopupTest, EveryWayOutOfAMessagePopupRunsItsCallbacks) {
    std::vector<std::string> calls;
    TBWeChatCustomPopup::ShowOneButton("您的设备未安装微信", "知道了", [&] { calls.push_back("one"); });
    // Asked for while the first popup is still up, so it opens no second one: its callback joins
    // the first, and a single press runs both in the order they were added.
    TBWeChatCustomPopup::ShowOneButton("another", "OK", [&] { calls.push_back("joined"); });
    auto* popup = TBWeChatCustomPopup::Current();
    ASSERT_NE(popup, nullptr);
    // Pressed before any time has passed, so the tap must be dropped and not saved for later.
    popup->OKButton()->Press();
    EXPECT_TRUE(calls.empty()) << "the OK button takes no tap while the popup grows in";
    RunFor(0.7f);
    popup->OKButton()->Press();
    EXPECT_THAT(calls, ElementsAre("one", "joined"));
    // The closed popup stops being the current one at once, although its object lives on until it
    // has shrunk.
    EXPECT_EQ(TBWeChatCustomPopup::Current(), nullptr);
    RunFor(0.6f);

    TBWeChatCustomPopup::ShowOneButton("m", "OK", [&] { calls.push_back("back one"); });
    RunFor(0.7f);
    PressBack();
    // Comes while the one-button popup is still shrinking, and must open as a popup of its own.
    // The back key then answers it with false, the same as declining.
    TBWeChatCustomPopup::ShowTwoButton("open WeChat?", "OK", "Cancel", [&](bool ok) { calls.push_back(ok ? "two ok" : "two no"); });
    RunFor(0.7f);
    PressBack();
    TBWeChatCustomPopup::ShowTwoButton("open WeChat?", "OK", "Cancel", [&](bool ok) { calls.push_back(ok ? "two ok" : "two no"); });
    RunFor(0.7f);
    TBWeChatCustomPopup::Current()->OKButton()->Press();
    EXPECT_THAT(calls, ElementsAre("one", "joined", "back one", "two no", "two ok"));
    RunFor(0.6f);
    EXPECT_EQ(engine::GameObject::Find("TBWeChatCustomTwoButtonPopup"), nullptr) << "gone once it has shrunk";
}


// The builder draws white words: each of the popup's texts must stand out from the plate under it.
TEST_F(TBWeChatPopupTest, AMessagePopupsWordsStandOutFromThePlatesTheyAreOn) {
    // No callback is needed, since this test never presses a button.
    TBWeChatCustomPopup::ShowTwoButton("打开微信查看学习报告吗？", "打开微信", "稍后", nullptr);
    RunFor(0.7f);
    auto* root = engine::GameObject::Find("TBWeChatCustomTwoButtonPopup");
    ASSERT_NE(root, nullptr);
    // The weights add up to 1, so white gives 1 and black gives 0. With the limit of 0.4 used
    // below, white words need a plate darker than 0.6.
    const auto brightness = [](const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // Each text is paired with what lies directly under it, so the button words are measured
    // against their button and not against the panel.
    for (const auto& [textPath, platePath] : {std::pair{"Panel/Message", "Panel"}, std::pair{"Panel/OKButton/Text", "Panel/OKButton"},
                                              std::pair{"Panel/CancelButton/Text", "Panel/CancelButton"}}) {
        SCOPED_TRACE(textPath);
        auto* text = root->transform()->Find(textPath);
        auto* plate = root->transform()->Find(platePath);
        ASSERT_TRUE(text && plate);
        const auto* words = text->gameObject()->GetComponent<engine::ui::Text>();
        const auto* image = plate->gameObject()->GetComponent<engine::ui::Image>();
        ASSERT_TRUE(words && image);
        EXPECT_GT(std::abs(brightness(words->color()) - brightness(image->color())), 0.4f);
    }
}

}  // namespace
