#include "TBFramework/TBAccount/UI/TBAccountUIMultiInputFieldSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/KorvanInputField.h"
#include "android/NativeInputFieldStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

// A sign-in screen's number and code fields under one controller, the editing field beside them.
class TBAccountMultiInputFieldTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The support takes over only on Android, so the platform is set before a test can call
        // Initialize.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::ui::UIBuilder::EnsureEventSystem();
        canvas = engine::ui::UIBuilder::CreateCanvas("Panel");
        engine::ui::UINode group = canvas.Child("Group");
        number = AddField(group, "Number", {-200.0f, 0.0f});
        code = AddField(group, "Code", {200.0f, 0.0f});
        controller = group.Add<TBAccountUIInputFieldController>();
        controller->Initialize(canvas.Get<engine::ui::Canvas>());
        controller->RegisterCallbacks();
        engine::ui::UINode editingNode = canvas.Child("EditingField").Size({300.0f, 80.0f}).Position({0.0f, 300.0f});
        editingNode.Add<engine::ui::Text>();
        editing = editingNode.Add<KorvanInputField>();
        editing->SetTextComponent(editingNode.Get<engine::ui::Text>());
        support = canvas.Add<TBAccountUIMultiInputFieldSupport>();
        // The support is wired by hand but not initialised here; a test does that itself once the
        // switches it needs are set.
        support->enableMultiInputField = true;
        support->_tmpInputField = editing;
        support->_inputFieldControllers = {controller};
        // Both listeners write to one log, so the order of the two events can be compared and not
        // just their presence.
        number->InputField()->onEndEdit().AddListener([this](std::string text) { log.push_back("number ends " + text); });
        code->OnSelected.Add([this] { log.push_back("code selected"); });
    }
    void TearDown() override {
        // The platform is static state that would outlast this fixture, so it is put back before
        // the base tears down.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        EngineTest::TearDown();
    }
    static TBAccountUIInputFieldValueChangedListener* AddField(engine::ui::UINode& group, const char* name, engine::Vector2 at) {
        engine::ui::UINode node = group.Child(name).Size({300.0f, 80.0f}).Position(at);
        node.AddInputField("", 40);
        return node.Add<TBAccountUIInputFieldValueChangedListener>();
    }
    void Tap(TBAccountUIInputField* field) {
        // The support is called directly in place of a pointer event. Two frames follow, after
        // which the tests expect the native box to have the focus.
        support->ActivateInputField(field);
        Step();
        Step();
    }
    void Type(const std::string& text) {
        engine::Input::InjectText(text);
        Step();
    }

    engine::ui::UINode canvas;
    TBAccountUIInputFieldValueChangedListener* number = nullptr;
    TBAccountUIInputFieldValueChangedListener* code = nullptr;
    TBAccountUIInputFieldController* controller = nullptr;
    KorvanInputField* editing = nullptr;
    TBAccountUIMultiInputFieldSupport* support = nullptr;
    // Within these tests the name hides the base fixture's log().
    std::vector<std::string> log;
};

TEST_F(TBAccountMultiInputFieldTest, OffAndroidOrSwitchedOffTheFieldsKeepTheirOwnEditing) {
    // The first round has the switch on but runs off Android; the second runs on Android with the
    // switch off.
    for (const bool android : {false, true}) {
        engine::Application::SetPlatform(android ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer);
        support->enableMultiInputField = !android;  // one condition missing each time
        support->Initialize();
        EXPECT_FALSE(support->IsInitialized());
        EXPECT_TRUE(number->InputField()->interactable());
        // The missing tap target and the still interactable field together show that Initialize
        // left the field as it was.
        EXPECT_EQ(number->GetComponent<TBAccountUIMultiInputFieldTapTarget>(), nullptr);
    }
}

TEST_F(TBAccountMultiInputFieldTest, TheNativeBoxEditsTheTappedFieldAndTheNextTapEndsItsEditFirst) {
    support->Initialize();
    ASSERT_TRUE(support->IsInitialized());
    EXPECT_FALSE(number->InputField()->interactable()) << "reached through the editing field only";
    Tap(number);
    ASSERT_NE(editing->NativeComponent(), nullptr);
    EXPECT_TRUE(editing->NativeComponent()->focused());
    EXPECT_EQ(KorvanInputField::FocusedKorvanInputField(), editing);
    Type("1380013");
    // If the field took the injected characters itself besides the native box, the number would
    // appear doubled here.
    EXPECT_EQ(number->GetInputFieldText(), "1380013") << "typed once, through the native box";
    EXPECT_EQ(editing->text(), "1380013");

    Tap(code);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "number ends 1380013");
    EXPECT_EQ(log[1], "code selected") << "the number's end of editing comes before the code's select";
    EXPECT_EQ(support->CurrentInputField(), code);
    // The editing field still held 1380013 before the switch; it must take on the code's own empty
    // text, or the code would not read just 42.
    Type("42");
    EXPECT_EQ(code->GetInputFieldText(), "42");
    EXPECT_EQ(number->GetInputFieldText(), "1380013");
}

TEST_F(TBAccountMultiInputFieldTest, TheLimitRefusesTextBeyondItAndZeroIsNoLimit) {
    support->Initialize();
    // The limit is set on the tapped field and not on the editing field, yet it must hold in both:
    // four characters fit, the fifth is dropped and the caret stays at 4.
    number->InputField()->SetCharacterLimit(4);
    Tap(number);
    Type("1234");
    Type("5");
    EXPECT_EQ(number->GetInputFieldText(), "1234");
    EXPECT_EQ(editing->text(), "1234");
    EXPECT_EQ(editing->caretPosition(), 4);

    // This field is tapped after one limited to 4, so the case also shows that the earlier limit
    // does not stay on the shared editing field.
    code->InputField()->SetCharacterLimit(0);
    Tap(code);
    Type("123456789");
    EXPECT_EQ(code->GetInputFieldText(), "123456789");
}

TEST_F(TBAccountMultiInputFieldTest, AHiddenKeyboardEndsTheEditAndTheEditingFieldGoesHome) {
    support->Initialize();
    // The home place is noted before the first tap, because the tap puts the editing field under
    // the number field's parent.
    const engine::Vector3 home = editing->transform()->position();
    engine::Transform* homeParent = editing->transform()->parent();
    Tap(number);
    EXPECT_EQ(editing->transform()->parent(), number->transform()->parent());
    Type("99");
    android::NativeInputFieldPlugin::HideKeyboard();
    Step();
    EXPECT_EQ(support->CurrentInputField(), nullptr);
    EXPECT_EQ(editing->transform()->parent(), homeParent);
    EXPECT_EQ(editing->transform()->position(), home);
    EXPECT_FALSE(editing->IsSelected());
    EXPECT_EQ(log.front(), "number ends 99");
}

TEST_F(TBAccountMultiInputFieldTest, ATapOutsideEndsEditingUnlessTheFieldWaitsForAManualHide) {
    for (const bool manual : {false, true}) {
        editing->onlyManualKeyboardHide = manual;
        // The editing field is activated on its own here, with null for the argument and the
        // support not initialised.
        editing->ActivateInputField(nullptr);
        Step();
        Step();
        ASSERT_TRUE(editing->IsSelected());
        engine::Input::InjectPointerDown(0, {5.0f, 5.0f});
        Step();
        engine::Input::InjectPointerUp(0);
        Step();
        EXPECT_EQ(editing->IsSelected(), manual) << (manual ? "manual hide" : "plain");
        // With the manual hide the field is still selected at this point, so it is ended
        // explicitly and the loop leaves no edit open.
        editing->DeactivateInputField();
        Step();
    }
}

}  // namespace
}  // namespace TB::Account::UI
