/*
 * Builds the two built-in popup templates as object trees with a camera, canvas, dimmed
 * background, card, header pictures, message, watermark and two buttons. Register only stores a
 * builder for each path; the tree is made when the popup manager instantiates the template. Both
 * variants share one builder and differ in card size and in how the canvas scales. The popup
 * component is added last and given references to the parts, which it fills from a configuration
 * before showing itself.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupTemplates.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Base::GenericPopup {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

constexpr Vector2 ReferenceResolution{1920.0f, 1080.0f};
// A new icon must be listed here to get a picture. None is left out, so choosing it shows nothing.
constexpr HeaderIcons Icons[] = {HeaderIcons::Tobrik_Jolly,    HeaderIcons::Tobrik_Smile,     HeaderIcons::Tobrik_Wave,
                                 HeaderIcons::Tobrik_PointAt,  HeaderIcons::Tobrik_Nubo_Wave, HeaderIcons::Nubo_Annoyed,
                                 HeaderIcons::Nubo_Happy,      HeaderIcons::Nubo_RedHat,      HeaderIcons::Nubo_Smile};

// Places a button at x from the card's bottom centre. At -220 and 220 with a width of 360, the two
// span -400 to -40 and 40 to 400, which leaves a gap of 80 and fits the narrower 900-wide card.
// The label is returned through the out parameter.
engine::ui::Button* AddPopupButton(const UINode& card, const char* name, float x, const Color& color, engine::ui::Text** label) {
    UINode node = card.Child(name);
    node.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({x, 100.0f}).Size({360.0f, 110.0f});
    auto* button = node.AddButton(name, 40);
    // A white-labelled button: the picture's white face takes the colour.
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite("TBBase/UI/Button");
    face->SetColor(color);
    *label = node.gameObject()->transform()->Find("Text")->GetComponent<engine::ui::Text>();
    return button;
}

engine::GameObject* BuildPopup(engine::Transform* parent, bool scalable) {
    // Taps reach the buttons only through an event system, and the current scene may not have one.
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(scalable ? TBGenericPopupManager::GenericPopupResourcePath
                                                     : TBGenericPopupManager::GenericPopupFixedSizeResourcePath,
                                            parent);
    auto* cameraObject = engine::GameObject::Create("PopupCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth but not colour, so the picture drawn by earlier cameras remains visible behind
    // the dimmed background.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(TBGenericPopupUI::DefaultCameraDepth);

    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, ReferenceResolution, 1.0f);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    if (!scalable) {
        // TBGenericPopupUI::AdjustCanvas later tests this mode to recognise the fixed-size popup.
        canvas.Get<engine::ui::CanvasScaler>()->SetUiScaleMode(engine::ui::CanvasScaler::ScaleMode::ConstantPixelSize);
    }
    UINode background = canvas.Child("Background").Stretch();
    auto* backgroundImage = background.AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));

    UINode card = canvas.Child("Card").Size(scalable ? Vector2(1100.0f, 640.0f) : Vector2(900.0f, 560.0f));
    card.AddImage(Color::white(), "TBGenericPopup/Card");

    // Its bottom edge sits on the card's top edge, so the picture stands above the card. In the
    // scalable variant half the card is 320, and 220 more makes 540, exactly half the reference
    // height of 1080.
    UINode header = card.Child("HeaderContainer").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size({320.0f, 220.0f});
    std::vector<TBGenericPopupUI::HeaderIconConfig> headerIcons;
    for (const HeaderIcons icon : Icons) {
        UINode picture = header.Child(ToString(icon)).Stretch();
        picture.AddImage(Color::white(), std::string("TBGenericPopup/Header/") + ToString(icon))->SetRaycastTarget(false);
        // All pictures start hidden; SetUpHeader switches on the one that was chosen.
        picture.Active(false);
        headerIcons.push_back({icon, picture.gameObject()});
    }

    UINode message = card.Child("Message").Stretch();
    // With the line below, insets the text by 60 at the sides, 190 at the bottom for the buttons
    // and 50 at the top. The 1100 by 640 card leaves a box of 980 by 400, the 900 by 560 card one
    // of 780 by 320. FitMessage shrinks text that is taller than this.
    message.rectTransform()->SetOffsetMin(Vector2(60.0f, 190.0f));
    message.rectTransform()->SetOffsetMax(Vector2(-60.0f, -50.0f));
    auto* messageText = message.Add<UIClickableText>();
    messageText->SetFontSize(40);
    messageText->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));  // dark on the white card
    messageText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    messageText->hyperlinkColor = engine::Color32(30, 120, 230, 255);

    UINode watermark = card.Child("Watermark").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Pivot({0.0f, 0.0f});
    watermark.Position({40.0f, 28.0f}).Size({300.0f, 30.0f});  // inside the card picture's rim
    auto* watermarkText = watermark.AddText("", 20, engine::ui::TextAnchor::LowerLeft);
    watermarkText->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Neither the watermark nor the header pictures should catch taps.
    watermarkText->SetRaycastTarget(false);

    engine::ui::Text* leftLabel = nullptr;
    engine::ui::Text* rightLabel = nullptr;
    // The left button declines, as the back key does: it wears the safe choice's colour.
    auto* leftButton = AddPopupButton(card, "LeftButton", -220.0f, Base::UI::TBBasePopupButtonColors::Cancel, &leftLabel);
    auto* rightButton = AddPopupButton(card, "RightButton", 220.0f, Base::UI::TBBasePopupButtonColors::Confirm, &rightLabel);

    // Last, once the tree is complete: it takes the canvas scaler and hides the popup.
    auto* ui = root->AddComponent<TBGenericPopupUI>();
    // The component's Awake has already run by now, so it must not rely on the fields set from
    // here on.
    ui->popupCamera = camera;
    ui->headerContainer = header.rectTransform();
    ui->background = backgroundImage;
    ui->messageText = messageText;
    ui->leftButtonText = leftLabel;
    ui->rightButtonText = rightLabel;
    ui->watermarkText = watermarkText;
    ui->leftButton = leftButton;
    ui->rightButton = rightButton;
    // Matches the colour the background was built with; the popup sets one of these two each time
    // it is set up.
    ui->defaultColor = Color(0.0f, 0.0f, 0.0f, 0.6f);
    ui->transparentColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    ui->headerIcons = std::move(headerIcons);
    // The tree is returned hidden, and SetupPopupAndShow activates it.
    return root;
}

}  // namespace

// Must run before the first popup that uses a built-in template. Otherwise the manager finds no
// template and answers that popup as if the back key had been pressed.
void TBGenericPopupTemplates::Register() {
    engine::Resources::RegisterPrefab(TBGenericPopupManager::GenericPopupResourcePath,
                                      [](engine::Transform* parent) { return BuildPopup(parent, true); });
    engine::Resources::RegisterPrefab(TBGenericPopupManager::GenericPopupFixedSizeResourcePath,
                                      [](engine::Transform* parent) { return BuildPopup(parent, false); });
}

}  // namespace TB::Base::GenericPopup
