/*
 * Builds the generic popup's template in code and registers it with the account UI's other
 * templates. The builder makes one root holding the popup component and two complete layouts,
 * landscape and portrait, each with its own canvas and its own set of widget references. The
 * canvas helper is public, so other panel templates can start from the same scaled, dimmed and
 * hidden canvas. Sizes are in units of the canvas's reference resolution, not in screen pixels.
 */
#include "TBFramework/TBAccount/UI/TBAccountUITemplates.h"

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TB::Account::UI {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

// The backdrop is black at 60% opacity, so what lies behind the popup stays dimly visible.
const Color Ink(0.22f, 0.17f, 0.12f, 1.0f);
const Color Backdrop(0.0f, 0.0f, 0.0f, 0.6f);
const Color ErrorRed(0.72f, 0.16f, 0.12f, 1.0f);

// Its width is fixed, so a text's line count is known before the column is laid out.
engine::ui::Text* AddLine(const UINode& parent, const char* name, int fontSize, Vector2 size, const Color& color) {
    UINode line = parent.Child(name);
    line.Size(size);
    const float height = size.y;
    auto* text = line.AddText("", fontSize);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    // The column sets its children's heights from their layout elements. With minimum and
    // preferred height equal, a line keeps its given height whatever its text, even an empty one.
    auto* element = line.Add<engine::ui::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    return text;
}

// Returns the button together with its label, so the popup can set the text without searching for
// it. AddButton supplies the "Text" child looked up here; the sprite and tint go on the button's
// own image.
TBAccountUIGenericPopupButton AddPopupButton(const UINode& row, const char* name, float width) {
    UINode node = row.Child(name);
    node.Size({width, 120.0f});
    auto* button = node.AddButton("", 44);
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite("TBBase/UI/Button");
    face->SetColor(Base::UI::TBBasePopupButtonColors::Confirm);
    auto* label = node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    label->SetColor(Color::white());
    return {button, label};
}

// One layout of the popup: a light card with the mascot above it, the texts laid out in a
// column and the buttons along its foot.
void BuildPopupLayout(UINode& root, bool landscape) {
    UINode canvas = TBAccountUITemplates::CreateLayoutCanvas(root, landscape);
    // The references live on the canvas, not on the root, so each orientation carries its own full
    // set and code filling the popup has to address the layout it means.
    auto* widgets = canvas.Add<TBAccountUIGenericPopupOrientationComponent>();
    const Vector2 cardSize = landscape ? Vector2(1200.0f, 700.0f) : Vector2(940.0f, 900.0f);
    UINode card = canvas.Child("Card").Size(cardSize);
    card.AddImage(Color::white(), "TBGenericPopup/Card");

    // Anchored to the card's top edge with the pivot at its own bottom, so the 220-unit-high
    // picture area stands on the card instead of covering it.
    UINode icons = card.Child("Icons").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size({320.0f, 220.0f});
    // Both pictures fill the same area and start hidden, so showing one means activating its
    // entry. The list order is the index order in Icons: 0 is Tobrik_Wave, 1 is Tobrik_PointAt.
    for (const char* picture : {"Tobrik_Wave", "Tobrik_PointAt"}) {
        UINode icon = icons.Child(picture).Stretch();
        icon.AddImage(Color::white(), std::string("TBGenericPopup/Header/") + picture)->SetRaycastTarget(false);
        icon.Active(false);
        widgets->Icons.emplace_back(icon.gameObject());
    }

    UINode content = card.Child("LayoutContentRoot").Stretch();
    // Insets are 70 at the sides, 50 at the top and 180 at the foot. The button row takes 40 to
    // 170 from the foot, which leaves 10 units between it and the texts.
    content.rectTransform()->SetOffsetMin(Vector2(70.0f, 180.0f));
    content.rectTransform()->SetOffsetMax(Vector2(-70.0f, -50.0f));
    auto* column = content.Add<engine::ui::VerticalLayoutGroup>();
    column->SetSpacing(16.0f);
    column->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    widgets->LayoutContentRoot = content.rectTransform();
    // The card's width less both side insets: 1060 in landscape, 800 in portrait. Changing the
    // insets above means changing the 140 too. In height, the landscape lines need 80 + 240 + 44
    // plus two gaps of 16, 396 of the 470 available; portrait needs 576 of 670.
    const float width = cardSize.x - 140.0f;
    widgets->Title = AddLine(content, "Title", 56, {width, 80.0f}, Ink);
    widgets->Title->SetFontStyle(engine::ui::FontStyle::Bold);
    widgets->Message = AddLine(content, "Message", 44, {width, landscape ? 240.0f : 420.0f}, Ink);
    widgets->ErrorCode = AddLine(content, "ErrorCode", 30, {width, 44.0f}, ErrorRed);

    // A row along the card's foot: a lone button stands in the middle.
    UINode row = card.Child("Buttons").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position({0.0f, 40.0f});
    // The row is anchored across the card, so the width is relative: -80 leaves 40 free at each
    // side, 1120 units in landscape and 860 in portrait.
    row.Size({-80.0f, 130.0f});
    auto* rowLayout = row.Add<engine::ui::HorizontalLayoutGroup>();
    rowLayout->SetSpacing(60.0f);
    rowLayout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    rowLayout->SetChildControlWidth(false);
    rowLayout->SetChildControlHeight(false);
    rowLayout->SetChildForceExpandWidth(false);
    rowLayout->SetChildForceExpandHeight(false);
    // Two buttons and the gap must fit the row: 2 x 380 + 60 = 820 of 1120 in landscape, 2 x 360 +
    // 60 = 780 of 860 in portrait.
    const float buttonWidth = landscape ? 380.0f : 360.0f;
    widgets->ButtonOne = AddPopupButton(row, "ButtonOne", buttonWidth);
    widgets->ButtonTwo = AddPopupButton(row, "ButtonTwo", buttonWidth);
    (landscape ? root.Get<TBAccountUIGenericPopup>()->_landscapeUIComponet
               : root.Get<TBAccountUIGenericPopup>()->_portraitUIComponet) = canvas.gameObject();
}

engine::GameObject* BuildGenericPopup(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    UINode root(engine::GameObject::Create(TBAccountUIGenericPopup::ClassName, parent));
    // Added before the layouts, since BuildPopupLayout fetches this component from the root to
    // store each canvas in it.
    root.Add<TBAccountUIGenericPopup>();
    BuildPopupLayout(root, true);
    BuildPopupLayout(root, false);
    return root.gameObject();
}

}  // namespace

UINode TBAccountUITemplates::CreateLayoutCanvas(UINode& panelRoot, bool landscape) {
    const Vector2 reference = landscape ? Vector2(1920.0f, 1080.0f) : Vector2(1080.0f, 1920.0f);
    UINode canvas = engine::ui::UIBuilder::CreateCanvas(landscape ? "Landscape" : "Portrait",
                                                        panelRoot.gameObject()->transform(), nullptr, reference,
                                                        landscape ? 1.0f : 0.0f);
    canvas.Get<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    // The backdrop is the first child, so whatever a caller adds to the canvas comes after it and
    // is drawn over it.
    canvas.Child("Backdrop").Stretch().AddImage(Backdrop);
    canvas.Active(false);
    return canvas;
}

void TBAccountUITemplates::Register() {
    TBAccountUIManager::RegisterTemplate();
    TBAccountSignInPanelViews::RegisterTemplates();
    // The key is the panels path followed by the class name, so renaming either changes the path
    // the popup is loaded by.
    engine::Resources::RegisterPrefab(std::string(TBAccountUIManager::PanelsPath) + TBAccountUIGenericPopup::ClassName,
                                      &BuildGenericPopup);
    TBAccountPanelViews::RegisterAll();
}

}  // namespace TB::Account::UI
