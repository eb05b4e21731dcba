/*
 * Checks what the account screens use to tell the user something: a popup filled from a
 * configuration, an error box that closes itself after a time, and a ring of dots that turns while
 * something loads. The popup tests fill in a configuration, pass its address to
 * SetGenericPopupConfig and read the widgets back, with or without opening the popup. The error
 * box and the ring depend on time, so their tests move the clock on with RunFor and Step and
 * compare the state at chosen moments.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountLoadingCircle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

class TBAccountUIGenericPopupTest : public testing::AccountUITest {
protected:
    TBAccountUIGenericPopup* Popup() {
        auto* popup = Manager().GetPanel<TBAccountUIGenericPopup>();
        // EXPECT is used because ASSERT returns without a value, which a function that returns a
        // pointer cannot do.
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Counts the parents as well, so a widget inside a popup that is not open is not visible. A
    // missing component also counts as not visible.
    static bool Visible(engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }
};

TEST_F(TBAccountUIGenericPopupTest, AMessageAndOneButtonShowOnlyThoseWithTheWavingMascot) {
    auto* popup = Popup();
    TBAccountUIGenericPopupConfig config;
    config.Title = "  ";
    config.Message = "Woo hoo!";
    config.ButtonOne = TBAccountUIGenericPopupButtonConfig{.ButtonText = "OK"};
    popup->SetGenericPopupConfig(&config);
    popup->Open();
    auto* w = popup->Widgets();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Visible(w->Title.get())) << "a blank title is hidden";
    EXPECT_TRUE(Visible(w->Message.get()));
    EXPECT_EQ(w->Message->text(), "Woo hoo!");
    EXPECT_TRUE(Visible(w->ButtonOne.Button.get()));
    EXPECT_EQ(w->ButtonOne.ButtonText->text(), "OK");
    EXPECT_FALSE(Visible(w->ButtonTwo.Button.get()));
    EXPECT_FALSE(Visible(w->ErrorCode.get()));
    // The first picture is the one for a configuration that names no icon type; the question type
    // further down selects the second.
    ASSERT_EQ(w->Icons.size(), 2u);
    EXPECT_TRUE(w->Icons[0]->activeSelf());
    EXPECT_FALSE(w->Icons[1]->activeSelf());

    // No configuration only says so; the popup keeps what it shows.
    popup->SetGenericPopupConfig(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "When SetGenericPopupConfig, genericPopupConfig is null!!"));
    EXPECT_EQ(w->Message->text(), "Woo hoo!");
}

TEST_F(TBAccountUIGenericPopupTest, ALiteralBackslashNBreaksTheMessageAndPortraitAlignsByLineCount) {
    // The orientation is set before a popup is made, so each one is built and filled for portrait.
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    struct Case {
        const char* message;
        const char* shown;
        engine::ui::TextAnchor alignment;
    };
    // The first message holds a backslash and the letter n as two characters, and the popup turns
    // them into a line break. The resulting two lines are aligned left, while a single line is
    // centred.
    for (const Case& c : {Case{"First phrase.\\nSecond phrase.", "First phrase.\nSecond phrase.", engine::ui::TextAnchor::MiddleLeft},
                          Case{"One line", "One line", engine::ui::TextAnchor::MiddleCenter}}) {
        SCOPED_TRACE(c.message);
        auto* popup = Manager().GetNewPanelInstance<TBAccountUIGenericPopup>();
        ASSERT_NE(popup, nullptr);
        TBAccountUIGenericPopupConfig config;
        config.Message = c.message;
        config.GenericPopupIconType = TBAccountUIGenericPopupIconType::TobrikQuestion;
        config.ErrorCode = "1080";
        popup->SetGenericPopupConfig(&config);
        auto* w = popup->Widgets();
        EXPECT_EQ(w->Message->text(), c.shown);
        EXPECT_EQ(w->Message->alignment(), c.alignment);
        EXPECT_TRUE(w->Icons[1]->activeSelf());
        EXPECT_FALSE(w->Icons[0]->activeSelf());
        // The popup is never opened in this test, so the object's own switch is checked and not
        // its visibility.
        EXPECT_TRUE(w->ErrorCode->gameObject()->activeSelf());
        EXPECT_EQ(w->ErrorCode->text(), "1080");
    }
}

// A message too tall for the popup is set smaller, its rich-text sizes with it, until the whole
// of it fits the room the title and the error code leave; a short one keeps the template's size.
TEST_F(TBAccountUIGenericPopupTest, ATallMessageShrinksUntilTheWholeOfItFitsItsBox) {
    const std::string tall =
        "<size=70><b>Deleted</b></size>\\n\\n<size=60>Lost for good:</size>\\n\\n<size=60>1. Profile\\n2. Links</size>"
        "\\n\\n<size=60>The account is logged out from all devices and cannot be used to sign in again.</size>";
    auto* popup = Popup();
    auto* w = popup->Widgets();
    // Read before any message is fitted, because fitting changes the font size on the same widget.
    const int templateSize = w->Message->fontSize();
    // Height and box are read anew at each call, since the title and the error code change the
    // room. Half a unit is allowed for rounding.
    const auto fits = [&] { return w->Message->preferredHeight() <= w->Message->rectTransform()->rect().height + 0.5f; };

    TBAccountUIGenericPopupConfig config;
    config.Title = "Title";
    config.Message = tall;
    popup->SetGenericPopupConfig(&config);
    EXPECT_TRUE(fits()) << w->Message->text();
    EXPECT_LT(w->Message->fontSize(), templateSize);
    // A size written in a tag overrides the font size of the widget, so lowering only the latter
    // would leave these lines as tall as before.
    EXPECT_EQ(w->Message->text().find("<size=70>"), std::string::npos) << "its own sizes shrink too";
    EXPECT_NE(w->Message->text().find("cannot be used to sign in again."), std::string::npos) << "nothing is left out";
    const float roomWithoutCode = w->Message->rectTransform()->rect().height;

    // Setting the code by itself has to fit the message again: the box has just become lower.
    popup->SetErrorCode("1080");
    EXPECT_LT(w->Message->rectTransform()->rect().height, roomWithoutCode) << "the error code takes its line";
    EXPECT_TRUE(fits());

    config.Message = "Woo hoo!";
    config.ErrorCode.clear();
    // The same popup is filled again, so a size left over from the tall message would show here.
    popup->SetGenericPopupConfig(&config);
    EXPECT_EQ(w->Message->fontSize(), templateSize) << "each fit starts from the template's size";
    EXPECT_EQ(w->Message->text(), "Woo hoo!");
}

TEST_F(TBAccountUIGenericPopupTest, SizesScaleInTheirTagsOnly) {
    // 60 times 0.5 gives 30, and 3 times 0.1 would round to nothing, so 1 is the smallest size
    // written. A percentage, an empty value, a tag that is not closed and a size outside a tag
    // stay as they are.
    const struct {
        const char* text;
        float factor;
        const char* scaled;
    } cases[] = {
        {"<size=60>a</size> <size=80>b</size>", 0.5f, "<size=30>a</size> <size=40>b</size>"},
        {"<size=3>tiny</size>", 0.1f, "<size=1>tiny</size>"},
        {"<size=50%>half</size> <size=>x <size=12", 0.5f, "<size=50%>half</size> <size=>x <size=12"},
        {"no tags, size=60", 0.5f, "no tags, size=60"},
    };
    for (const auto& c : cases) EXPECT_EQ(TBAccountUIGenericPopup::WithSizesScaled(c.text, c.factor), c.scaled) << c.text;
}

// Beside the choice that goes on, the one that declines wears the popups' cancel colour.
TEST_F(TBAccountUIGenericPopupTest, TheSafeChoiceWearsTheCancelColour) {
    auto* popup = Popup();
    TBAccountUIGenericPopupConfig config;
    config.Message = "Delete?";
    config.ButtonOne = TBAccountUIGenericPopupButtonConfig{.ButtonText = "OK"};
    // Only this button is marked as the safe choice; the other gets the confirm colour without
    // asking for one.
    config.ButtonTwo = TBAccountUIGenericPopupButtonConfig{.ButtonText = "Cancel", .IsSafeChoice = true};
    popup->SetGenericPopupConfig(&config);
    auto* w = popup->Widgets();
    EXPECT_EQ(w->ButtonOne.Button->GetComponent<engine::ui::Image>()->color(), Base::UI::TBBasePopupButtonColors::Confirm);
    EXPECT_EQ(w->ButtonTwo.Button->GetComponent<engine::ui::Image>()->color(), Base::UI::TBBasePopupButtonColors::Cancel);
}

TEST_F(TBAccountUIGenericPopupTest, AnAutoClosingButtonRunsItsActionThenClosesAndDestroysThePopupOnce) {
    auto* popup = Popup();
    // Both actions and both panel events write into one list, so their order can be checked and
    // not just their number.
    std::vector<std::string> journal;
    TBAccountUIGenericPopupConfig config;
    config.Message = "Are you sure you want to log out?";
    config.ButtonOne = TBAccountUIGenericPopupButtonConfig{
        .ButtonText = "Stay", .OnButtonClick = [&] { journal.push_back("stay"); }, .AutoClose = false};
    config.ButtonTwo = TBAccountUIGenericPopupButtonConfig{
        .ButtonText = "Leave", .OnButtonClick = [&] { journal.push_back("leave"); }, .AutoClose = true};
    popup->SetGenericPopupConfig(&config);
    popup->OnPanelHidden.Add([&] { journal.push_back("hidden"); });
    popup->OnPanelDestroyPending.Add([&](TBAccountUIPanel*) { journal.push_back("destroy pending"); });
    popup->Open();
    // A raw pointer cannot tell whether the popup still exists; this reference becomes false once
    // it is destroyed.
    engine::Ref<TBAccountUIGenericPopup> alive(popup);

    popup->Widgets()->ButtonOne.Button->Press();
    EXPECT_TRUE(popup->IsShowing()) << "a button without auto-close leaves the popup up";
    popup->Widgets()->ButtonTwo.Button->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"stay", "leave", "hidden", "destroy pending"}));
    // The manager has already let go of the popup, although the object itself lasts until the
    // frame ends.
    EXPECT_FALSE(Manager().IsLoadedPanel<TBAccountUIGenericPopup>());
    Step();
    EXPECT_FALSE(alive) << "destroyed at the end of the frame";
}

TEST_F(TBAccountUIGenericPopupTest, TheCallersDestroyOfAPopupAnnouncesItOnce) {
    auto* popup = Popup();
    int pending = 0;
    popup->OnPanelDestroyPending.Add([&](TBAccountUIPanel*) { ++pending; });
    popup->Open();
    // The popup is destroyed while it is still open, and closing on the way must not lead to a
    // second announcement.
    popup->DestroyUIPanel();
    EXPECT_EQ(pending, 1);
}

// A box in a panel: a message and a code, and its own object to hide.
class TBAccountUIErrorPopupComponentTest : public testing::AccountUITest {
protected:
    void SetUp() override {
        AccountUITest::SetUp();
        engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("Panel");
        engine::ui::UINode node = canvas.Child("ErrorBox").Size({800.0f, 200.0f});
        box = node.Add<TBAccountUIErrorPopupComponent>();
        // The message is stretched to the box's 800 units, the width at which it wraps; the number
        // of lines then decides its alignment.
        box->_messageText = node.Child("Message").Stretch().AddText("", 40);
        box->_errorCodeText = node.Child("Code").AddText("", 30);
        // The box starts hidden, so Show is what has to switch it on.
        node.Active(false);
    }
    TBAccountUIErrorPopupComponent* box = nullptr;
};

TEST_F(TBAccountUIErrorPopupComponentTest, ASecondShowKeepsTheFirstDeadlineAndCallsTheNewestCallback) {
    std::vector<std::string> closed;
    box->Show("Code expired.", "1013", [&] { closed.push_back("first"); });
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->_errorCodeText->text(), "1013");
    EXPECT_EQ(box->_messageText->alignment(), engine::ui::TextAnchor::MiddleCenter);
    RunFor(1.0f);
    // The second call replaces the text, the code and the callback, but not the time at which the
    // box closes.
    box->Show("Incorrect validation code, please try again and again.", "1014", [&] { closed.push_back("second"); });
    EXPECT_EQ(box->_messageText->alignment(), engine::ui::TextAnchor::MiddleLeft) << "two lines at the box's width";
    // 1.0 s and 1.2 s make 2.2 s since the first show, and the box is still up; 0.2 s later it
    // must be gone. Had the second show started the time anew, only 1.4 s of it would have passed
    // by then.
    RunFor(1.2f);
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "2.2 s after the first show";
    RunFor(0.2f);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "2.4 s after the first show";
    // The first callback is dropped, not called late or together with the second.
    EXPECT_EQ(closed, std::vector<std::string>{"second"});
    EXPECT_EQ(box->_messageText->text(), "");
    EXPECT_EQ(box->_errorCodeText->text(), "");
    // Goes on to 4.4 s after the first show, well past the moment a full wait from the second one
    // would end, to see that the callback does not run twice.
    RunFor(2.0f);
    EXPECT_EQ(closed, std::vector<std::string>{"second"}) << "the later routine ended with the box";
}

class TBAccountLoadingCircleTest : public engine::testing::EngineTest {};

TEST_F(TBAccountLoadingCircleTest, TheAlphasWalkAlongTheRingAndPlayingAgainDoesNotRestartIt) {
    engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("Spinner");
    engine::ui::UINode ring = canvas.Child("Ring");
    // The ring is kept inactive until its images are listed, because it starts to play as soon as
    // it becomes active.
    ring.Active(false);
    auto* circle = ring.Add<TBAccountLoadingCircle>();
    circle->Color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    // The value acts as the seconds between two steps: running for 0.5 s below moves the ring on
    // by one.
    circle->Framerate = 0.5f;
    const float alphas[] = {1.0f, 0.5f, 0.25f};
    std::vector<engine::ui::Image*> images;
    for (float alpha : alphas) {
        auto* image = ring.Child("Dot").AddImage(engine::Color(1.0f, 1.0f, 1.0f, alpha));
        circle->_images.emplace_back(image);
        images.push_back(image);
    }
    const auto alphasNow = [&] {
        std::vector<float> now;
        for (auto* image : images) now.push_back(image->color().a);
        return now;
    };
    ring.Active(true);  // comes to life: plays
    Step();
    EXPECT_TRUE(circle->IsPlaying());
    // Each image takes the alpha of the one before it and the first takes that of the last, so 1,
    // 0.5, 0.25 becomes 0.25, 1, 0.5. The first step comes at once, without waiting for the
    // interval.
    EXPECT_EQ(alphasNow(), (std::vector<float>{0.25f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(images[0]->color().r, 0.2f) << "tinted, alpha kept";
    circle->Play();
    Step();
    EXPECT_EQ(alphasNow(), (std::vector<float>{0.25f, 1.0f, 0.5f})) << "a second Play does not spin at once";
    RunFor(0.5f);
    EXPECT_EQ(alphasNow(), (std::vector<float>{0.5f, 0.25f, 1.0f}));

    // Stop switches the whole object off, and Play has to switch it on again before it can turn.
    circle->Stop();
    EXPECT_FALSE(ring.gameObject()->activeSelf());
    circle->Play();
    Step();
    // One step from 0.5, 0.25, 1 gives these values, which happen to equal the ones at the start.
    // A restart from the starting alphas would show 0.25, 1, 0.5 after its first step.
    EXPECT_EQ(alphasNow(), (std::vector<float>{1.0f, 0.5f, 0.25f})) << "a restart goes on from the current colours";
}

}  // namespace
}  // namespace TB::Account::UI
