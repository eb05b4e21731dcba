// UI trees kept as prefab files: what a panel's file says comes back field for field, and the
// widgets it builds behave as the ones built in code.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/serialization/ContentError.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/PrefabWriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UITest.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Write turns a tree into prefab text, Load puts such text where ContentFiles looks for it and
// instantiates the result, and Find picks an object out of the new tree. A test chains them to
// send a panel through its file form and back.
class UIPrefabTest : public UITest {
protected:
    // A writer error is a non-fatal failure, so the text is still returned and a caller's
    // comparison also shows how far the writing got.
    std::string Write(const GameObject& root) {
        ContentErrors errors;
        std::string text = PrefabWriter::WritePrefab(root, errors);
        EXPECT_TRUE(errors.empty()) << errors.ToString();
        return text;
    }

    // The loader takes the bare path while the stored resource carries ".prefab.json":
    // "Panels/Card" is written as "Panels/Card.prefab.json". A file that fails to load gives null
    // along with its errors, because a fatal assertion cannot be used in a function that returns a
    // value; callers assert on the result before using it.
    GameObject* Load(const std::string& path, const std::string& text) {
        WriteResource(path + ".prefab.json", text);
        ContentErrors errors;
        auto file = ContentFiles::LoadPrefab(path, &errors);
        EXPECT_NE(file, nullptr) << errors.ToString();
        return file ? file->Instantiate() : nullptr;
    }

    // The path is relative to the root and leaves out the root's own name, as in "Panel/Title". A
    // step that does not match gives null.
    static GameObject* Find(GameObject* root, const std::string& path) {
        Transform* found = root->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
};

// A sign-in card as a panel would have it: every widget with settings away from its defaults.
GameObject* BuildCard() {
    // The reference size and the match of 0.5 are settings of the CanvasScaler, which is read back
    // after loading.
    UINode root = UIBuilder::CreateCanvas("Card", nullptr, nullptr, {1920, 1080}, 0.5f);

    UINode panel = root.Child("Panel").Size({900, 700});
    Image* back = panel.AddImage(Color(0.98f, 0.95f, 0.88f, 1), "UI/CardBack");
    back->SetType(Image::Type::Sliced);

    // Anchored along the whole top edge, a width of 0 means as wide as the parent, so the title is
    // 900 by 80.
    Text* title = panel.Child("Title").Anchors({0, 1}, {1, 1}).Position({0, -60}).Size({0, 80}).AddText("登录", 48);
    title->SetColor(Color(0.1f, 0.1f, 0.15f, 1));
    title->SetFontStyle(FontStyle::Bold);

    InputField* phone = panel.Child("Phone").Position({0, 80}).Size({700, 100}).AddInputField("手机号", 40);
    phone->SetContentType(InputField::ContentType::IntegerNumber);
    phone->SetCharacterLimit(11);

    UINode choices = panel.Child("Choices").Position({0, -60}).Size({700, 80});
    // The group sits on the toggles' parent, so each toggle's reference points up the tree to
    // another object, not to a neighbour on its own.
    auto* group = choices.Add<ToggleGroup>();
    for (const char* name : {"China", "Global"}) {
        Toggle* toggle = choices.Child(name).Size({300, 80}).AddToggle(name, false, 32);
        toggle->SetGroup(group);
    }

    Button* next = panel.Child("Continue").Position({0, -250}).Size({500, 110}).AddButton("继续", 40);
    // The colours are changed in a local copy and take effect through SetColors; the fields not
    // touched here keep their defaults.
    ColorBlock colors = next->colors();
    colors.pressedColor = Color(0.5f, 0.6f, 0.7f, 1);
    colors.fadeDuration = 0.25f;
    next->SetColors(colors);
    next->SetInteractable(false);

    UINode list = panel.Child("List").Stretch(20);
    auto* layout = list.Add<VerticalLayoutGroup>();
    // Four different numbers, so two sides swapped on the way through the file would show.
    layout->SetPadding({10, 20, 30, 40});
    layout->SetSpacing(12);
    layout->SetChildForceExpandHeight(false);
    list.Add<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return root.gameObject();
}

// Writing, loading and writing again must give the same text, which covers whatever the writer
// puts out. A setting lost in the first write would be missing from both texts and still compare
// equal, so the checks that follow read the values from the loaded components.
TEST_F(UIPrefabTest, APanelWrittenToAFileComesBackFieldForFieldWithItsReferencesInsideTheCopy) {
    GameObject* built = BuildCard();
    const std::string text = Write(*built);
    GameObject* card = Load("Panels/Card", text);
    ASSERT_NE(card, nullptr);
    // The root's name is part of the written text and an instance need not keep its prefab's name,
    // so it is set back before the comparison.
    card->SetName("Card");
    EXPECT_EQ(Write(*card), text);

    auto* scaler = card->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1920, 1080));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.5f);
    // The ui:: is needed: inside the fixture, plain Canvas is the helper method of UITest, which
    // hides the type.
    EXPECT_NE(card->GetComponent<ui::Canvas>(), nullptr);

    auto* back = Find(card, "Panel")->GetComponent<Image>();
    EXPECT_EQ(back->sprite(), "UI/CardBack");
    EXPECT_EQ(back->type(), Image::Type::Sliced);
    auto* title = Find(card, "Panel/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "登录");
    EXPECT_EQ(title->fontSize(), 48);
    EXPECT_EQ(title->fontStyle(), FontStyle::Bold);

    auto* phone = Find(card, "Panel/Phone")->GetComponent<InputField>();
    EXPECT_EQ(phone->characterLimit(), 11);
    EXPECT_EQ(phone->contentType(), InputField::ContentType::IntegerNumber);
    // A reference is more than a value to copy: it has to lead to the Text made with this
    // instance, which is why its place in the tree is checked.
    ASSERT_NE(phone->textComponent(), nullptr);
    EXPECT_TRUE(phone->textComponent()->transform()->IsChildOf(phone->transform())) << "the reference points into the copy";

    auto* next = Find(card, "Panel/Continue")->GetComponent<Button>();
    EXPECT_FALSE(next->interactable());
    EXPECT_FLOAT_EQ(next->colors().fadeDuration, 0.25f);
    EXPECT_EQ(next->colors().pressedColor, Color(0.5f, 0.6f, 0.7f, 1));
    ASSERT_NE(next->targetGraphic(), nullptr);
    // Here the reference stays on one object: the button tints the graphic beside it.
    EXPECT_EQ(next->targetGraphic()->gameObject(), next->gameObject());

    auto* layout = Find(card, "Panel/List")->GetComponent<VerticalLayoutGroup>();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(layout->padding(), (RectOffset{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(layout->spacing(), 12);
    EXPECT_FALSE(layout->childForceExpandHeight());
    // BuildCard leaves this one alone, so it shows the default surviving next to a neighbour that
    // was changed.
    EXPECT_TRUE(layout->childForceExpandWidth());
    EXPECT_EQ(Find(card, "Panel/List")->GetComponent<ContentSizeFitter>()->verticalFit(),
              ContentSizeFitter::FitMode::PreferredSize);

    // Copying an instance copies its widgets too, each pointing into its own tree.
    GameObject* copy = Instantiate(card);
    auto* copied = Find(copy, "Panel/Phone")->GetComponent<InputField>();
    ASSERT_NE(copied, nullptr);
    // Had the copy kept the reference of the instance it came from, it would point under card's
    // field and not under this one.
    EXPECT_TRUE(copied->textComponent()->transform()->IsChildOf(copied->transform()));
    EXPECT_EQ(copied->characterLimit(), 11);
}

// Written by hand, as a panel's file is: only what differs from the defaults.
constexpr const char* HandWritten = R"({
  "root": {
    "name": "Choice",
    "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "ToggleGroup", "id": 1}],
    "children": [
      {"name": "Yes", "rectTransform": {"anchoredPosition": [-200, 0], "sizeDelta": [300, 120]},
       "components": [{"type": "Image", "id": 2, "fields": {"_color": [0.9, 0.9, 1, 1]}},
                      {"type": "Toggle", "fields": {"_targetGraphic": 2, "_group": 1, "_isOn": true}}]},
      {"name": "No", "rectTransform": {"anchoredPosition": [200, 0], "sizeDelta": [300, 120]},
       "components": [{"type": "Image", "id": 3},
                      {"type": "Toggle", "fields": {"_targetGraphic": 3, "_group": 1}}]},
      {"name": "Name", "rectTransform": {"anchoredPosition": [0, -300], "sizeDelta": [600, 100]},
       "components": [{"type": "Image", "id": 4},
                      {"type": "InputField", "fields": {"_targetGraphic": 4, "_textComponent": 6, "_characterLimit": 4}}],
       "children": [
         {"name": "Text", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Text", "id": 6, "fields": {"_fontSize": 40, "_alignment": "MiddleLeft"}}]}]},
      {"name": "OK", "rectTransform": {"anchoredPosition": [0, 300], "sizeDelta": [300, 120]},
       "components": [{"type": "Image", "id": 5}, {"type": "Button", "fields": {"_targetGraphic": 5}}]}
    ]
  }
})";

// In the file, an id names a component and a field holding that number refers to it: both toggles
// name group 1 on the root. A reference may come before its target, as the input field names Text
// 6 of a child listed after it. The test then uses the loaded widgets through real taps and
// typing.
TEST_F(UIPrefabTest, AHandWrittenPanelAnswersTapsAndTypingLikeOneBuiltInCode) {
    GameObject* panel = Load("Panels/Choice", HandWritten);
    ASSERT_NE(panel, nullptr);
    Step();
    auto* yes = Find(panel, "Yes")->GetComponent<Toggle>();
    auto* no = Find(panel, "No")->GetComponent<Toggle>();
    ASSERT_TRUE(yes->isOn());
    int clicks = 0;
    Find(panel, "OK")->GetComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });

    // Screen centre (960, 540) is the panel's origin; screen and canvas y both grow upward.
    Tap({1160, 540});
    // "No" is centred 200 right of the origin, at x 1160, and is 300 wide, so the tap at its
    // centre is well clear of "Yes", which ends at 910.
    EXPECT_TRUE(no->isOn());
    EXPECT_FALSE(yes->isOn()) << "the group from the file keeps one on";
    // "OK" lies 300 above the origin: 540 + 300 = 840.
    Tap({960, 840});
    EXPECT_EQ(clicks, 1);

    auto* name = Find(panel, "Name")->GetComponent<InputField>();
    Tap({960, 240});
    ASSERT_TRUE(name->isFocused());
    // Six characters go in and the first four stay. The limit counts characters and not bytes,
    // since each of these takes three bytes in UTF-8.
    Input::InjectText("小明同学你好");
    Step();
    EXPECT_EQ(name->text(), "小明同学") << "the file's limit of four characters";
    EXPECT_EQ(Find(panel, "Name/Text")->GetComponent<Text>()->text(), "小明同学");
}

// The cases share one file but for the fields of its Text component, so the refusal can come from
// nothing else. Each expects no prefab, a message about the bad value and the name of the file at
// fault.
TEST_F(UIPrefabTest, AWrongValueInAPanelFileIsRefusedWithItsPlace) {
    struct Case {
        const char* fields;
        const char* error;
    };
    // In turn: a name the enum does not have, a string where a number belongs, and a colour of two
    // numbers.
    const std::vector<Case> cases = {
        {R"({"_alignment": "Middle"})", "expected one of: UpperLeft"},
        {R"({"_fontSize": "big"})", "expected an integer"},
        {R"({"_color": [1, 0]})", "_color"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path of its own for each case, Bad1 to Bad3, ties the file name in the message to the
        // case being run.
        const std::string path = "Panels/Bad" + std::to_string(++n);
        // The case's fields drop in as the component's "fields" value; the closing text then ends
        // the component, the list, the root and the file, in that order.
        const std::string text = std::string(R"({"root": {"name": "Bad", "rectTransform": {},
            "components": [{"type": "Text", "fields": )") + c.fields + "}]}}";
        WriteResource(path + ".prefab.json", text);
        ContentErrors errors;
        EXPECT_EQ(ContentFiles::LoadPrefab(path, &errors), nullptr) << c.fields;
        EXPECT_THAT(errors.ToString(), HasSubstr(c.error)) << c.fields;
        EXPECT_THAT(errors.ToString(), HasSubstr(path + ".prefab.json")) << c.fields;
    }
}

}  // namespace
}  // namespace engine::ui::test
