/*
 * Uses each widget as a person would: pointer, key and text input goes in through Input, a frame
 * is stepped, and the widget's value, its notifications and what it draws are read back. Press,
 * Move and Release step a frame themselves, while injected text and keys wait for the next step,
 * so several injected together are handled in one frame, in order. Widgets are placed by screen
 * pixels on a shared root canvas, most of them centred on (960, 540), where the taps land.
 * Listeners append to vectors in the test body, which shows both how often a notification came and
 * in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDump.h"
#include "UITest.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class WidgetTest : public UITest {
protected:
    // The base goes first: it makes the world and the event system that the canvas is then built
    // in.
    void SetUp() override {
        UITest::SetUp();
        canvas_ = Canvas();
    }
    UINode canvas_;
};

// The tolerance is finer than one step of an 8-bit colour, about 0.004, so a channel off by one
// step still fails.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3);
    EXPECT_NEAR(actual.g, expected.g, 1e-3);
    EXPECT_NEAR(actual.b, expected.b, 1e-3);
    EXPECT_NEAR(actual.a, expected.a, 1e-3);
}

// Follows the tint through normal, pressed, selected and disabled. The colour read is the one the
// renderer multiplies in, which moves over the fade time, whereas the selection state changes at
// once.
TEST_F(WidgetTest, ButtonTintsItsGraphicThroughItsStatesOverTheFadeTime) {
    Button* button = Place(canvas_.Child("Button"), {960, 540}, {200, 100}).AddButton("OK");
    Graphic* target = button->targetGraphic();
    Step();
    ExpectColor(target->canvasRendererColor(), Color::white());

    Press({960, 540});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    RunFor(0.05f);  // half of the 0.1 s fade, on real time
    const float pressed = 200.0f / 255.0f;
    // Halfway from 1 to 200/255, about 0.784, is 0.892. The margin is there because the fade moves
    // in whole frames and Press has already stepped one.
    EXPECT_NEAR(target->canvasRendererColor().r, (1.0f + pressed) / 2.0f, 0.03f);
    RunFor(0.1f);
    ExpectColor(target->canvasRendererColor(), Color(pressed, pressed, pressed, 1.0f));

    Release();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected) << "a tap selects";
    button->SetInteractable(false);
    RunFor(0.2f);
    // The button's colours were not changed, so a default ColorBlock has the value to expect.
    ExpectColor(target->canvasRendererColor(), ColorBlock().disabledColor);

    // With scaled time stopped the fade must still finish, or a button on a paused screen would
    // stay in its old colour.
    Time::SetTimeScale(0);
    button->SetInteractable(true);
    RunFor(0.2f);
    ExpectColor(target->canvasRendererColor(), Color::white());
    // The scale is static and not part of this widget, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

// Taps go through three stages: switching from one toggle to another, tapping the one that is on,
// and tapping it again once the group allows none on.
TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    UINode row = canvas_.Child("Row");
    auto* group = row.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Centres at x 560, 960 and 1360 with a width of 300, so no two overlap and a tap reaches
        // one toggle.
        Toggle* toggle = Place(row.Child("T" + std::to_string(i)), {560 + 400.0f * i, 540}, {300, 60}).AddToggle("Option");
        toggle->SetGroup(group);
        // Each change is logged as index and sign: "1+" is the second toggle going on.
        toggle->onValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Step();
    EXPECT_TRUE(toggles[0]->isOn()) << "a group that cannot be all off starts with one on";
    // Drops whatever the group's choice of a first toggle logged, so that the next check sees the
    // tap alone.
    changes.clear();

    Tap({960, 540});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The order matters to listeners: the old toggle reports off before the new one reports on.
    EXPECT_THAT(changes, ElementsAre("0-", "1+"));
    changes.clear();

    Tap({960, 540});
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    EXPECT_THAT(changes, ::testing::IsEmpty());

    group->SetAllowSwitchOff(true);
    Tap({960, 540});
    EXPECT_FALSE(toggles[1]->isOn());
    // Turned on silently, it adds nothing to the log, yet the group must still find it as the
    // active one.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, ElementsAre("1-"));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // Lets the checkmarks finish fading before their alpha is read.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->canvasRendererColor().a, 1.0f);
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->canvasRendererColor().a, 0.0f) << "the checkmark of an off toggle is hidden";
    EXPECT_THAT(UIDump::ActiveTree(), HasSubstr("\"T2\" Toggle on"));
}

TEST_F(WidgetTest, SliderFollowsThePointerAndSetsWithoutNotifying) {
    // 400 wide from x 760 to 1160; the handle is 20 wide inside its area.
    Slider* slider = Place(canvas_.Child("Slider"), {960, 540}, {400, 40}).AddSlider(0, 10, 2);
    std::vector<float> values;
    slider->onValueChanged().AddListener([&values](float v) { values.push_back(v); });
    Step();
    // The value 2 in a range of 0 to 10 is 0.2 of the way, and both handle and fill are placed by
    // that fraction through their anchors.
    EXPECT_NEAR(slider->handleRect()->anchorMin().x, 0.2f, 1e-5);
    EXPECT_NEAR(slider->fillRect()->anchorMax().x, 0.2f, 1e-5);

    Press({760 + 300, 540});
    // 300 of the 400 pixels is 0.75 of the range, so 7.5; the handle was at x 840, well away from
    // the finger.
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4) << "down on the bar sets the value under the finger";
    Move({760 + 100, 540});
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4) << "no drag threshold for a slider";
    Release();
    // One for the press and one for the move; letting go changes no value and so tells nothing.
    EXPECT_EQ(values.size(), 2u);

    slider->SetValueWithoutNotify(99);
    // 99 is brought into the range before it is stored, and the listener's count stays at two.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(values.size(), 2u);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // Listeners get the value after rounding, 3, and not the 3.4 that was passed in.
    EXPECT_FLOAT_EQ(values.back(), 3);

    // Caught by its handle, the value does not jump to the finger.
    Press({760 + 120 + 5, 540});  // 5 right of the handle's centre at 3/10
    // The handle's centre is at 760 + 0.3 * 400 = 880 and it covers 870 to 890, so the press at
    // 885 catches it.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Move({760 + 200 + 5, 540});
    EXPECT_FLOAT_EQ(slider->value(), 5);
    Release();
}

// A view 400 high over content 1000 high leaves 600 to scroll, and the positions below are
// measured against that. Normalised, 1 is the top and 0 the bottom, while the content's y grows
// from 0 to 600 as it moves up.
TEST_F(WidgetTest, ScrollRectDragsItsContentAndSpringsBackPastTheEnd) {
    UINode view = Place(canvas_.Child("Scroll"), {960, 540}, {400, 400});
    ScrollRect* scroll = view.AddScrollView({0, 1000});
    RectTransform* content = scroll->content();
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";

    Press({960, 500});
    // This first move is used up in crossing the drag threshold; the content follows from here on,
    // so 700 - 520 gives 180.
    Move({960, 520});
    Move({960, 700});  // 200 up: the content follows, past the threshold
    EXPECT_NEAR(content->anchoredPosition().y, 180, 1e-3) << "the drag begins at 520";
    Release();
    // Ends any coasting left over from the drag, so that the content is at rest for what comes
    // next.
    scroll->StopMovement();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 180.0f / 600.0f, 1e-4);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);

    // Pulled past the end, it stretches less than the finger moves, and returns once let go.
    Press({960, 500});
    Move({960, 520});
    Move({960, 720});
    // The finger goes 200 beyond the point where the drag began, but with the content already at
    // its end only part of that is followed.
    const float stretched = content->anchoredPosition().y - 600;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 200);
    Release();
    RunFor(1.0f);
    // The spring approaches its resting place gradually, so after a second it is held to within
    // half a pixel and not to the exact value.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Press({960, 500});
    Move({960, 520});
    Move({960, 720});
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3) << "clamped: no further";
    Release();
}

// Takes one field through a whole edit, then through an edit given up, and last through a
// password. The two logs separate the notifications: onEndEdit comes however the edit ends,
// onSubmit only with Return.
TEST_F(WidgetTest, InputFieldTakesTypingWithinItsLimitAndTellsTheEndOfTheEdit) {
    InputField* field = Place(canvas_.Child("Field"), {960, 540}, {400, 60}).AddInputField("Phone number");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> ends, submits;
    field->onEndEdit().AddListener([&ends](std::string t) { ends.push_back(t); });
    field->onSubmit().AddListener([&submits](std::string t) { submits.push_back(t); });
    Step();
    EXPECT_TRUE(field->placeholder()->enabled());

    Tap({960, 540});
    ASSERT_TRUE(field->isFocused());
    Input::InjectText("12a3-45");
    Step();
    // Character by character: 1 and 2 are taken, the letter is refused, 3 is taken, the minus is
    // refused because it is not first, 4 fills the field and 5 finds no room.
    EXPECT_EQ(field->text(), "1234") << "letters and a late minus refused, four at most";
    EXPECT_EQ(field->textComponent()->text(), "1234");
    // The placeholder stands in for an empty text, so it goes as soon as something is typed.
    EXPECT_FALSE(field->placeholder()->enabled());
    Input::InjectKeyPress(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "123");
    Input::InjectKeyPress(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(submits, ElementsAre("123"));
    EXPECT_THAT(ends, ElementsAre("123"));

    // Escape gives the edit up.
    Tap({960, 540});
    Input::InjectText("9");
    Step();
    EXPECT_EQ(field->text(), "1239");
    Input::InjectKeyPress(KeyCode::Escape);
    Step();
    // Back to the text as it was when this edit began, not to an empty field.
    EXPECT_EQ(field->text(), "123");
    EXPECT_TRUE(field->wasCanceled());
    // The second entry is the restored text, so a listener on onEndEdit never receives the
    // abandoned "1239".
    EXPECT_THAT(ends, ElementsAre("123", "123"));
    EXPECT_EQ(submits.size(), 1u);

    field->SetContentType(InputField::ContentType::Password);
    // A limit of 0 is no limit, so the four characters of the password all go in.
    field->SetCharacterLimit(0);
    field->SetText("密码ok");
    // One asterisk for each character, not for each byte: the text is 8 bytes long in UTF-8.
    EXPECT_EQ(field->textComponent()->text(), "****");
}

// Each case types into a focused field holding "ab好c" (caret at its end) and presses keys, in
// the order they come within one frame.
TEST_F(WidgetTest, InputFieldEditsAtTheCaretAndTheSelection) {
    InputField* field = Place(canvas_.Child("Field"), {960, 540}, {400, 60}).AddInputField("Name");
    // A stroke is either a key or a piece of text; None marks the second kind. Shift and control
    // may be left out of the braces and are then false.
    struct Stroke {
        KeyCode key;  // None: type the text
        std::string text;
        bool shift = false, control = false;
    };
    // Positions count characters, with 好 as one. Caret and anchor are equal when nothing is
    // selected; with a selection the anchor stays where it began and the caret is the end that
    // moves, so shift+left twice from 4 gives caret 2 and anchor 4.
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        std::string text;
        int caret;
        int anchor;
    };
    // Take "left twice, then typing": the caret goes from 4 to 2, X goes in between b and 好, and
    // the caret ends up after it at 3.
    const std::vector<Case> cases{
        {"typing at the end", {{KeyCode::None, "d"}}, "ab好cd", 5, 5},
        {"left twice, then typing", {{KeyCode::LeftArrow, ""}, {KeyCode::LeftArrow, ""}, {KeyCode::None, "X"}}, "abX好c", 3, 3},
        {"home, then delete", {{KeyCode::Home, ""}, {KeyCode::Delete, ""}}, "b好c", 0, 0},
        {"backspace at the end", {{KeyCode::Backspace, ""}}, "ab好", 3, 3},
        {"shift+left twice selects two", {{KeyCode::LeftArrow, "", true}, {KeyCode::LeftArrow, "", true}}, "ab好c", 2, 4},
        {"typing replaces the selection", {{KeyCode::LeftArrow, "", true}, {KeyCode::LeftArrow, "", true}, {KeyCode::None, "Z"}}, "abZ", 3, 3},
        {"backspace takes the selection", {{KeyCode::Home, "", true}, {KeyCode::Backspace, ""}}, "", 0, 0},
        {"ctrl+a, then delete", {{KeyCode::A, "", false, true}, {KeyCode::Delete, ""}}, "", 0, 0},
        {"left without shift collapses to the start", {{KeyCode::A, "", false, true}, {KeyCode::LeftArrow, ""}}, "ab好c", 0, 0},
        {"right at the end stays", {{KeyCode::RightArrow, ""}}, "ab好c", 4, 4},
        {"end after home", {{KeyCode::Home, ""}, {KeyCode::End, ""}, {KeyCode::None, "!"}}, "ab好c!", 5, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from the same text and a new focus; the expected positions count on the
        // caret being at 4.
        field->SetText("ab好c");
        Tap({960, 540});
        ASSERT_TRUE(field->isFocused()) << c.name;
        for (const Stroke& stroke : c.strokes) {
            if (stroke.key == KeyCode::None) {
                Input::InjectText(stroke.text);
            } else {
                Input::InjectEditKey(stroke.key, stroke.shift, stroke.control);
            }
        }
        // The single step comes after the whole list of strokes, so keys and text mixed in one
        // frame must keep the order they were injected in.
        Step();
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(field->caretPosition(), c.caret) << c.name;
        EXPECT_EQ(field->selectionAnchorPosition(), c.anchor) << c.name;
        // Ends the edit so that the caret and selection of this case are not carried into the
        // next.
        field->DeactivateInputField();
    }
}

// Copy, cut and paste through the clipboard, headless the process's own.
TEST_F(WidgetTest, InputFieldCopiesCutsAndPastesTheSelectionThroughTheClipboard) {
    InputField* field = Place(canvas_.Child("Field"), {960, 540}, {400, 60}).AddInputField("Name");
    // Each stroke is key, shift, control. They are injected together and handled in one frame, so
    // a copy must already see the selection made just before it.
    const auto keys = [&](std::initializer_list<std::tuple<KeyCode, bool, bool>> strokes) {
        for (const auto& [key, shift, control] : strokes) Input::InjectEditKey(key, shift, control);
        Step();
    };
    field->SetText("ab好c");
    Tap({960, 540});
    // A known text in the clipboard makes it possible to tell "left alone" from "emptied" in the
    // next check.
    ASSERT_TRUE(GUIUtility::SetSystemCopyBuffer("before"));
    keys({{KeyCode::C, false, true}});
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "before") << "nothing selected, nothing copied";
    keys({{KeyCode::LeftArrow, true, false}, {KeyCode::LeftArrow, true, false}, {KeyCode::C, false, true}});
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "好c");
    EXPECT_EQ(field->text(), "ab好c");
    // The copy left the selection in place, so the cut takes the same two characters without
    // selecting them again.
    keys({{KeyCode::X, false, true}});
    EXPECT_EQ(field->text(), "ab");
    keys({{KeyCode::Home, false, false}, {KeyCode::V, false, true}});
    EXPECT_EQ(field->text(), "好cab") << "the cut text back at the caret";
    // The caret lands after the two pasted characters and not at the end of the text.
    EXPECT_EQ(field->caretPosition(), 2);
    // An edit key is a command and carries no character; a letter to be typed would come through
    // InjectText.
    keys({{KeyCode::V, false, false}});
    EXPECT_EQ(field->text(), "好cab") << "V alone is no paste";

    // A pasted text passes the field's rules as typed text does.
    ASSERT_TRUE(GUIUtility::SetSystemCopyBuffer("1a2\n34"));
    field->SetText("");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    keys({{KeyCode::V, false, true}});
    // 1 is taken, the letter is refused, 2 is taken, and the line break ends the paste, so 34 is
    // not reached.
    EXPECT_EQ(field->text(), "12") << "digits only, up to the line break";

    field->SetContentType(InputField::ContentType::Password);
    field->SetText("secret");
    // Select everything, copy, then cut. The cut must also leave the text in place, since removing
    // it without a copy would lose it.
    keys({{KeyCode::A, false, true}, {KeyCode::C, false, true}, {KeyCode::X, false, true}});
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), "1a2\n34") << "a password stays out of the clipboard";
    EXPECT_EQ(field->text(), "secret");
    field->DeactivateInputField();
}

// The caret blinks on the stepped clock from the last edit or move, stands where typing goes, and
// gives way to the selection's highlight.
TEST_F(WidgetTest, InputFieldDrawsABlinkingCaretWhereTypingGoesAndTheSelectionInsteadOfIt) {
    InputField* field = Place(canvas_.Child("Field"), {960, 540}, {400, 60}).AddInputField("Name");
    field->SetText("ab");
    EXPECT_EQ(field->caretGraphic(), nullptr) << "nothing drawn before the first focus";
    Tap({960, 540});
    Step();
    InputFieldCaret* caret = field->caretGraphic();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->raycastTarget()) << "a tap on the text still reaches the field";
    // Each call steps a frame so the vertices are current, which also moves the blink clock on a
    // little. Four vertices make one quad.
    const auto quads = [&] {
        Step();
        return caret->vertices().size() / 4;
    };
    EXPECT_TRUE(field->caretVisible());
    EXPECT_EQ(quads(), 1u);
    const float atEnd = caret->caretRect().center().x;

    // field->caretBlinkRate() is 0.85 s: on for its first half, off for the second.
    struct Moment {
        float after;
        bool on;
    };
    // The times add up: 0.3, 0.5, 0.8 and 0.9 s, plus the few frames since the focus. With the
    // caret off from 0.425 to 0.85 that gives on, off, off, on.
    for (const Moment& m : std::vector<Moment>{{0.3f, true}, {0.2f, false}, {0.3f, false}, {0.1f, true}}) {
        Step(m.after);
        EXPECT_EQ(field->caretVisible(), m.on) << "after " << m.after;
    }
    // About 1.4 s in, the caret is in the dark half of its second blink, so its return below can
    // only come from the key.
    Step(0.5f);
    ASSERT_FALSE(field->caretVisible());
    Input::InjectEditKey(KeyCode::Home, false, false);
    Step();
    EXPECT_TRUE(field->caretVisible()) << "a move shows it at once";
    EXPECT_EQ(quads(), 1u);
    // Taken as the mark for the start of the text, to compare with the position after the next
    // character.
    const float atStart = caret->caretRect().center().x;
    EXPECT_LT(atStart, atEnd - 10.0f) << "at the start now";
    Input::InjectText("好");
    Step();
    EXPECT_EQ(quads(), 1u);
    EXPECT_GT(caret->caretRect().center().x, atStart + 10.0f) << "after the typed character";

    // The text is now "好ab" with the caret at 1, so shift+End selects "ab", which accounts for the
    // two quads.
    Input::InjectEditKey(KeyCode::End, true, false);
    Step();
    EXPECT_FALSE(field->caretVisible());
    EXPECT_EQ(quads(), 2u) << "one band behind each selected character";
    field->DeactivateInputField();
    EXPECT_EQ(quads(), 0u) << "nothing once the field lets go";
}

// A composition is text an input method is still working on: displayed in the field, but not part
// of its value until it arrives as typed text.
TEST_F(WidgetTest, InputFieldShowsTheCompositionUntilItIsTypedAndKeepsTheLimitWithASelection) {
    InputField* field = Place(canvas_.Child("Field"), {960, 540}, {400, 60}).AddInputField("Name");
    field->SetCharacterLimit(3);
    std::vector<std::string> changes;
    field->onValueChanged().AddListener([&changes](std::string t) { changes.push_back(t); });
    Tap({960, 540});
    Input::InjectText("ab");
    Input::InjectComposition("ni", 2);
    Step();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->compositionString(), "ni");
    // Four characters are displayed although the limit is 3, as the limit applies to the typed
    // text and not to the composition.
    EXPECT_EQ(field->textComponent()->text(), "abni") << "shown at the caret, not yet typed";
    // A commit comes in two parts, in this order: the composition is cleared, then the finished
    // character arrives as text.
    Input::InjectComposition("", 0);
    Input::InjectText("你");
    Step();
    EXPECT_EQ(field->textComponent()->text(), "ab你");
    EXPECT_EQ(field->compositionString(), "");
    // One notification for each character typed, even with two in one frame, and none for the
    // composition appearing or going.
    EXPECT_THAT(changes, ElementsAre("a", "ab", "ab你"));

    // Full: typing is refused, but over a selection it replaces what it gives back.
    Input::InjectText("x");
    Step();
    EXPECT_EQ(field->text(), "ab你");
    // Selects 你, the last of the three characters. Replacing it leaves the count at 3 - 1 + 1, so
    // the limit holds.
    Input::InjectEditKey(KeyCode::LeftArrow, true);
    Input::InjectText("x");
    Step();
    EXPECT_EQ(field->text(), "abx");

    // The window's Backspace and Return arrive as editing keys too, and a composition in
    // progress is dropped when the edit ends.
    Input::InjectComposition("zh", 1);
    Input::InjectEditKey(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->isFocused());
    // The unfinished "zh" is gone from the display and was not added to the text.
    EXPECT_EQ(field->textComponent()->text(), "abx");
}

}  // namespace
}  // namespace engine::ui::test
