/*
 * Drives the account input fields with text set as typing would set it, and checks what they and
 * their group controllers report. Each fixture test builds its fields under one group node, puts a
 * controller on that same node and opens it before the first text goes in. Results come back
 * through the controller's validity queries and events, or through the text and boxes a field ends
 * up with. The cleaning test stands apart: it calls a static function and needs neither canvas nor
 * controller.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIInputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountUIInputFieldController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

// A panel's canvas with a group of fields under one controller.
class TBAccountUIInputFieldTest : public engine::testing::EngineTest {
protected:
    // The base set-up has to run first, and the group has to exist before a test body starts,
    // since AddField and Control both build on it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::UIBuilder::EnsureEventSystem();
        canvas = engine::ui::UIBuilder::CreateCanvas("Panel");
        group = canvas.Child("Group");
    }
    // The engine's input field is added before the account component and sits on the same object.
    // The tests type through the former and read results from the latter.
    template <class Field>
    Field* AddField(const char* name) {
        engine::ui::UINode node = group.Child(name).Size({600.0f, 100.0f});
        node.AddInputField("", 40);
        return node.Add<Field>();
    }
    // The controller goes on the group itself, the parent of the nodes AddField makes, so one
    // controller covers the test's fields.
    template <class Controller>
    Controller* Control() {
        auto* controller = group.Add<Controller>();
        return controller;
    }
    // Initialize runs before RegisterCallbacks. Tests fill in a controller's own settings, such as
    // _minValidLength and its field references, before calling this.
    template <class Controller>
    void Open(Controller* controller) {
        controller->Initialize(canvas.Get<engine::ui::Canvas>());
        controller->RegisterCallbacks();
    }
    // One editing session that ends with the text.
    void Edit(TBAccountUIInputField* field, const std::string& text) {
        // Activating first gives DeactivateInputField a session to end. SetText alone reports a
        // change of text, but OnEndEdit is counted once for each call of Edit.
        field->InputField()->ActivateInputField();
        field->InputField()->SetText(text);
        field->InputField()->DeactivateInputField();
    }

    engine::ui::UINode canvas;
    engine::ui::UINode group;
};

TEST(TBAccountUIInputFieldCleaningTest, EmojiAndSymbolsGoWhileLettersDigitsAndAddressSignsStay) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // The kept text is compared whole, so a letter lost by mistake fails just as a symbol left in
    // does. "[[pw||]" loses two opening brackets and two bars and becomes "pw]". The emoji lie
    // above U+FFFF and take four bytes each in UTF-8, so they must go as whole characters while
    // the plain "!" after them stays.
    for (const Case& c : {Case{"copyright and registered", "a\u00A9b\u00AEc", "abc"},
                          Case{"general punctuation", "x\u2014y\u2026", "xy"},
                          Case{"ideographic comma and full stop", "\u4F60\u3001\u597D\u3002", "\u4F60\u597D"},
                          Case{"emoji of each plane block", "ok\U0001F600\U0001F44D\U0001F916!", "ok!"},
                          Case{"an address", "anna.lee@example.com", "anna.lee@example.com"},
                          Case{"the bar and the opening bracket go, the closing one stays", "a|b[c]", "abc]"},
                          Case{"a password of bars and brackets", "[[pw||]", "pw]"},
                          Case{"Chinese letters and digits", "\u5C0F\u660E123", "\u5C0F\u660E123"}}) {
        EXPECT_EQ(TBAccountUIInputField::WithoutSpecialCharacters(c.typed), c.kept) << c.name;
    }
}

TEST_F(TBAccountUIInputFieldTest, AnAddressIsValidWithAnAtSignAndADotInEitherOrder) {
    auto* field = AddField<TBAccountUIInputFieldDynamicTitle>("Email");
    auto* controller = Control<TBAccountUIInputFieldControllerEmail>();
    Open(controller);
    int changes = 0, ends = 0;
    controller->OnInputValidChanged.Add([&] { ++changes; });
    controller->OnEndEdit.Add([&] { ++ends; });
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {Case{"anna@example", false}, Case{"anna@example.com", true}, Case{"first.last@host", true},
                          Case{"   ", false}, Case{"a.b", false}, Case{"x.y@z", true}}) {
        Edit(field, c.text);
        EXPECT_EQ(controller->IsEmailInputValid(), c.valid) << c.text;
    }
    EXPECT_EQ(ends, 6);
    // Validity starts false. The six texts give false, true, true, false, false, true, so it turns
    // at the second, fourth and sixth text, which makes three events for six edits.
    EXPECT_EQ(changes, 3) << "only the changes of validity";

    // Typing alone makes the address valid, so a button waiting for it is usable before the field is left.
    field->InputField()->SetText("");
    // The last case left the field valid, so emptying it first makes the next text a real turn
    // from invalid to valid, with no editing session around it.
    EXPECT_FALSE(controller->IsEmailInputValid());
    field->InputField()->SetText("kid@home.cn");
    EXPECT_TRUE(controller->IsEmailInputValid());
}

TEST_F(TBAccountUIInputFieldTest, ALengthGroupTurnsValidAtItsMinimumAndBackBelowIt) {
    auto* field = AddField<TBAccountUIInputFieldValueChangedListener>("Password");
    auto* controller = Control<TBAccountUIInputFieldControllerLengthValidation>();
    // Both members are set before Open, so the minimum and the field to listen to are known when
    // the callbacks are registered.
    controller->_minValidLength = 6;
    controller->_inputFieldChangedListener = field;
    Open(controller);
    // Each entry is the validity read inside the callback, so the list shows the direction of a
    // change as well as the number of changes.
    std::vector<bool> news;
    controller->OnInputValidChanged.Add([&] { news.push_back(controller->IsInputValid()); });
    for (const char* typed : {"a", "ab", "abc", "abcd", "abcde"}) field->InputField()->SetText(typed);
    EXPECT_TRUE(news.empty()) << "five characters are not enough";
    field->InputField()->SetText("abcdef");
    EXPECT_EQ(news, std::vector<bool>{true});
    field->InputField()->SetText("abcde");
    // Six characters meet the minimum and five do not, so one character fewer gives a second
    // event, this time with false.
    EXPECT_EQ(news, (std::vector<bool>{true, false}));

    controller->Dispose();
    // Seven characters would make the group valid again, so a callback still registered after
    // Dispose would add a third entry.
    field->InputField()->SetText("abcdefg");
    EXPECT_EQ(news.size(), 2u) << "a closed panel's group is not listened to";
}

TEST_F(TBAccountUIInputFieldTest, AMobileNumberIsValidWithADialCodeAndFourDigits) {
    auto* dial = AddField<TBAccountUIInputFieldDialCode>("DialCode");
    auto* number = AddField<TBAccountUIInputFieldValueChangedListener>("Number");
    auto* controller = Control<TBAccountUIInputFieldControllerMobileNumber>();
    controller->_minValidLength = 4;
    controller->_inputFieldChangedListener = number;
    // The controller is handed the Text components of the two fields, found by the child name
    // "Text", and not the fields' own strings. Find must succeed here, as its result is used at
    // once.
    controller->_dialCodeText = dial->gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    controller->_mobileNumberText = number->gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    Open(controller);
    int changes = 0;
    std::vector<bool> seen;  // what a listener reads at each change
    controller->OnInputValidChanged.Add([&] {
        ++changes;
        seen.push_back(controller->IsMobileNumberInputValid());
    });
    dial->InputField()->SetText("86");
    number->InputField()->SetText("138");
    // The dial code is already in, so the three digits of "138" against a minimum of four are what
    // keep the number invalid.
    EXPECT_FALSE(controller->IsMobileNumberInputValid());
    number->InputField()->SetText("1380");
    EXPECT_TRUE(controller->IsMobileNumberInputValid()) << "usable once the number is typed";
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back()) << "the change that both flags make at the fourth digit is told with both set";
    // The joined text is a plus sign, the dial code "86" and the number "1380", with nothing
    // between them.
    EXPECT_EQ(controller->GetText(), "+861380");
    dial->InputField()->SetText("");
    // The number still has its four digits, so the emptied dial code is enough on its own to make
    // the whole invalid.
    EXPECT_FALSE(controller->IsMobileNumberInputValid());
    // Only a lower bound is checked: one change to valid and one back. Two flags feed this event,
    // so the exact count is left open.
    EXPECT_GE(changes, 2);
}

TEST_F(TBAccountUIInputFieldTest, ASixBoxCodeShowsItsDigitsAndReportsItselfOnceComplete) {
    engine::ui::UINode node = group.Child("Code").Size({600.0f, 100.0f});
    node.AddInputField("", 40);
    auto* code = node.Add<TBAccountUIInputFieldNumberValidation>();
    // The order of the list is the order of the digits: entry 0 shows the first one. The boxes are
    // in place before the controller opens.
    for (int i = 0; i < 6; ++i) code->_inputFieldTexts.emplace_back(node.Child("Box" + std::to_string(i)).AddText("", 40));
    auto* controller = Control<TBAccountUIInputFieldControllerNumberValidation>();
    controller->numberValidationInputField = code;
    Open(controller);
    std::vector<std::string> filled;
    controller->OnValidationCodeFilled.Add([&](std::string value) { filled.push_back(value); });
    // An empty box is drawn as an underscore, so one string shows both the digits and the places
    // still free.
    const auto boxes = [&] {
        std::string shown;
        for (const auto& box : code->_inputFieldTexts) shown += box->text().empty() ? "_" : box->text();
        return shown;
    };

    code->InputField()->ActivateInputField();
    // SetText replaces the whole text, so the strings grow by one character each, as a keyboard
    // would make them.
    for (const char* typed : {"1", "12", "123"}) code->InputField()->SetText(typed);
    EXPECT_EQ(boxes(), "123___");
    // This replaces "123" with a text of the same length. Refusing it must bring back the earlier
    // digits; keeping just the valid part would show "12____".
    code->InputField()->SetText("12a");
    EXPECT_EQ(boxes(), "123___") << "a letter is refused";
    EXPECT_TRUE(log().Contains("Input is not a number ....will not be accepted"));
    for (const char* typed : {"1234", "12345", "123456"}) code->InputField()->SetText(typed);
    EXPECT_EQ(boxes(), "123456");
    // Five shorter texts and a refused one came before, yet the list holds one entry, so the event
    // waits for the sixth digit.
    EXPECT_EQ(filled, std::vector<std::string>{"123456"});
    EXPECT_TRUE(controller->IsAllInputFieldsFilled());
    EXPECT_FALSE(log().Contains("123456")) << "the code is never logged";
    EXPECT_TRUE(code->InputField()->isFocused());
    // The field keeps its focus in the frame that completes the code, so frames must run before
    // the end of editing can be seen.
    Step();
    Step();
    EXPECT_FALSE(code->InputField()->isFocused()) << "editing ends a frame later";

    // The field is no longer focused, but a text set from code still reaches the boxes and takes
    // back the filled state.
    code->InputField()->SetText("12345");
    EXPECT_EQ(boxes(), "12345_");
    EXPECT_FALSE(code->IsAllInputFieldFieldFilled());
    code->ClearText();
    EXPECT_EQ(boxes(), "______");
}

TEST_F(TBAccountUIInputFieldTest, APasswordLosesItsSpacesAndItsSwitchShowsOrMasksIt) {
    auto* field = AddField<TBAccountUIInputFieldPassword>("Password");
    field->showHidePasswordButton = group.Child("Eye").AddButton("");
    // The image comes from the button's own object, so a press changes the picture of the switch
    // itself.
    field->showHidePasswordImage = field->showHidePasswordButton->GetComponent<engine::ui::Image>();
    field->showPasswordSprite = "TBAccount/ShowPassword";
    field->hidePasswordSprite = "TBAccount/HidePassword";
    Open(Control<TBAccountUIInputFieldController>());
    field->InputField()->SetText("pass word");
    // The space is gone from the text the field hands out, not merely from what is drawn.
    EXPECT_EQ(field->GetInputFieldText(), "password");
    EXPECT_EQ(field->InputField()->inputType(), engine::ui::InputField::InputType::Password);
    field->showHidePasswordButton->Press();
    EXPECT_EQ(field->InputField()->inputType(), engine::ui::InputField::InputType::Standard);
    // While the password is readable the switch carries the hide sprite, the opposite of the
    // current state.
    EXPECT_EQ(field->showHidePasswordImage->sprite(), "TBAccount/HidePassword");
    field->showHidePasswordButton->Press();
    EXPECT_EQ(field->InputField()->inputType(), engine::ui::InputField::InputType::Password);
}

TEST_F(TBAccountUIInputFieldTest, ANameKeepsOnlyLettersAndTheGroupsTextGoesToItsFirstField) {
    auto* name = AddField<TBAccountUIInputFieldDynamicTitle>("Name");
    name->_cleanSpecialCharacters = true;
    auto* second = AddField<TBAccountUIInputFieldDynamicTitle>("Other");
    auto* controller = Control<TBAccountUIInputFieldControllerProfileName>();
    Open(controller);
    // Four characters go in and two stay: the space and the exclamation mark are dropped.
    // WithoutSpecialCharacters alone keeps "!", as its table shows, so a name passes a stricter
    // filter.
    controller->SetText("\u5C0F \u660E!");
    EXPECT_EQ(name->GetInputFieldText(), "\u5C0F\u660E");
    // The group's text goes to the field added first and is not copied to the others.
    EXPECT_EQ(second->GetInputFieldText(), "");
    EXPECT_TRUE(controller->HasTextInputted());
    controller->ClearAllText();
    EXPECT_FALSE(controller->HasTextInputted());
}

}  // namespace
}  // namespace TB::Account::UI
