/*
 * Builds the app's three popups as object trees and registers each builder as a prefab. A builder
 * makes a card, adds texts, pictures and buttons, then attaches the popup component and points its
 * fields at those parts. Shared helpers keep headings, cards and picture paths alike. The popup
 * classes work through these fields, so a part that is renamed or moved here must still be
 * assigned to its field.
 */
#include "app/shell/Popup/AppPopupTemplates.h"

#include <string>

#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/Popup/QRCodePopup.h"
#include "app/shell/Popup/SyncDataChooseDataPopup.h"
#include "app/shell/Popup/UpdatePopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TB::QL::Common::Popup {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::TextAnchor;
using engine::ui::UINode;

// Dark ink on the light cards.
const Color InkColor(0.16f, 0.18f, 0.24f, 1.0f);
const Color SoftInkColor(0.33f, 0.35f, 0.42f, 1.0f);

// Gives a path per popup and picture: "UpdatePopup" and "Star" become "QLPopup/UpdatePopup/Star".
std::string Picture(const char* popup, const char* name) { return std::string("QLPopup/") + popup + "/" + name; }

// A text at the top of `parent`, `top` down from its edge.
engine::ui::Text* AddHeading(const UINode& parent, const char* name, const char* text, float top, float height,
                             int fontSize, Color color) {
    UINode node = parent.Child(name);
    // The anchors span the parent's top edge, so the width is relative: -120 leaves 60 free on
    // each side, which makes a heading 1280 wide on a card of 1400. The top pivot and negative y
    // let `top` count downwards.
    node.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -top}).Size({-120.0f, height});
    auto* label = node.AddText(text, fontSize);
    label->SetColor(color);
    return label;
}

// The popup's card: a root of the type's name that the stack moves or scales, with its picture.
UINode Card(const char* name, engine::Transform* parent, Vector2 size) {
    // The name serves twice, as the root object's name and as the picture's folder, so the card's
    // picture has to lie under the popup's own name.
    UINode card(engine::GameObject::CreateUI(name, parent));
    card.Size(size);
    card.AddImage(Color::white(), Picture(name, "Card"));
    return card;
}

engine::ui::Button* AddCloseMark(const UINode& card) {
    UINode node = card.Child("CloseButton");
    auto* button = node.Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-60.0f, -60.0f}).Size({84.0f, 84.0f}).AddButton("×", 56);
    // Zero alpha hides the button's own image, leaving only the × visible. AddButton has to run
    // first, as the image is looked up on its node.
    node.Get<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    QLPopupTemplates::ButtonLabel(button)->SetColor(SoftInkColor);
    return button;
}

// One line of the update message: its text, with the paragraph's star before it.
engine::GameObject* BuildUpdateLine(engine::Transform* parent) {
    UINode line(engine::GameObject::CreateUI("Line", parent));
    line.Size({1320.0f, 84.0f});
    line.AddText("", 60, TextAnchor::MiddleLeft)->SetColor(InkColor);
    UINode star = line.Child(Core::UpdatePopup::StarName);
    // The star is anchored to the line's left edge and hangs outside it, so it takes no room from
    // the text and lines with and without a star start at the same place.
    star.Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Position({-48.0f, 0.0f}).Size({56.0f, 56.0f});
    star.AddImage(Color::white(), Picture("UpdatePopup", "Star"))->SetRaycastTarget(false);
    return line.gameObject();
}

engine::GameObject* BuildUpdatePopup(engine::Transform* parent) {
    UINode card = Card("UpdatePopup", parent, {1600.0f, 900.0f});
    // Built empty like the button labels below: the wording comes with the data given when the
    // popup is shown.
    auto* title = AddHeading(card, "Title", "", 60.0f, 110.0f, 64, InkColor);

    // The block's left edge sits at the card's centre; the popup moves it left by half its
    // longest line, so the lines stand centred.
    UINode block = card.Child("MainText");
    block.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.0f, 1.0f}).Position({0.0f, -210.0f}).Size({1320.0f, 480.0f});
    auto* layout = block.Add<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(8.0f);
    layout->SetChildAlignment(TextAnchor::UpperLeft);
    // The layout group only places the lines and leaves their size alone: each keeps its 1320 by
    // 84, and with the spacing of 8 a line starts 92 below the one before.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    engine::GameObject* line = BuildUpdateLine(block.gameObject()->transform());

    auto* popup = card.Add<Core::UpdatePopup>();
    popup->titleText = title;
    popup->mainText = block.rectTransform();
    popup->mainTextLine = line->GetComponent<engine::ui::Text>();
    // The first line is part of the card; this path names the prefab from which further ones can
    // be made.
    popup->lineTemplate = AppPopupTemplates::UpdatePopupLineTemplate;
    popup->confirmButton = QLPopupTemplates::AddButton(card, "ConfirmButton", "", {240.0f, 100.0f}, QLPopupTemplates::ConfirmColor);
    popup->cancelButton = QLPopupTemplates::AddButton(card, "CancelButton", "", {-240.0f, 100.0f}, QLPopupTemplates::CancelColor);
    popup->confirmButtonText = QLPopupTemplates::ButtonLabel(popup->confirmButton.get());
    popup->cancelButtonText = QLPopupTemplates::ButtonLabel(popup->cancelButton.get());
    popup->cancelButtonObject = popup->cancelButton->gameObject();
    return card.gameObject();
}

// One side of the progress choice: its picture, its name and where it has reached.
void AddProgressSide(const UINode& page, const char* name, const char* title, const char* picture, float x,
                     engine::Ref<engine::ui::Text>& chapter, engine::Ref<engine::ui::Text>& index) {
    UINode side = page.Child(name);
    // Both sides are 520 wide and stand at -330 and 330, so they cover -590 to -70 and 70 to 590,
    // with 140 between them on the 1400 wide card.
    side.Position({x, 20.0f}).Size({520.0f, 440.0f});
    UINode icon = side.Child("Icon");
    icon.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({200.0f, 160.0f});
    icon.AddImage(Color::white(), Picture("SyncDataChooseDataPopup", picture))->SetRaycastTarget(false);
    // The offsets stack from the top: the icon ends at 160, the title runs from 170 to 240, the
    // chapter from 250 to 320 and the index from 320 to 390, within the side's 440.
    AddHeading(side, "Title", title, 170.0f, 70.0f, 46, InkColor);
    // The bracketed word is a marker inside the text, and nothing in this builder replaces it; a
    // reworded text should keep it unchanged.
    chapter = AddHeading(side, "Chapter", "第[number]章", 250.0f, 70.0f, 42, SoftInkColor);
    index = AddHeading(side, "Index", "第[number]关", 320.0f, 70.0f, 42, SoftInkColor);
}

engine::GameObject* BuildSyncDataChooseDataPopup(engine::Transform* parent) {
    using GameManagement::Service::SyncDataChooseDataPopup;
    UINode card = Card("SyncDataChooseDataPopup", parent, {1400.0f, 860.0f});
    AddHeading(card, "Title", "选择学习进度", 50.0f, 100.0f, 58, InkColor);
    // Added before the pages, unlike in the other builders, because AddProgressSide writes
    // straight into the component's fields.
    auto* popup = card.Add<SyncDataChooseDataPopup>();

    UINode main = card.Child("MainPage");
    main.Stretch();
    AddProgressSide(main, "Local", "本机进度", "Device", -330.0f, popup->localChapterText, popup->localIndexText);
    AddProgressSide(main, "Server", "云端进度", "Cloud", 330.0f, popup->serverChapterText, popup->serverIndexText);

    UINode confirm = card.Child("ConfirmPage");
    confirm.Stretch();
    UINode question = confirm.Child("ConfirmText");
    question.Position({0.0f, 60.0f}).Size({1160.0f, 300.0f});
    popup->confirmText = question.AddText("确定从第[chapter]章第[index]关继续学习吗？", 50);
    popup->confirmText->SetColor(InkColor);
    // The template starts on the main page. Both pages stretch over the whole card, so they would
    // overlap if both were active.
    confirm.Active(false);

    popup->mainPage = main.gameObject();
    popup->confirmPage = confirm.gameObject();
    // The left text goes with the cancel button, the right text with the confirm button.
    popup->cancelButton = QLPopupTemplates::AddButton(card, "LeftButton", "", {-260.0f, 100.0f}, QLPopupTemplates::CancelColor);
    popup->confirmButton = QLPopupTemplates::AddButton(card, "RightButton", "", {260.0f, 100.0f}, QLPopupTemplates::ConfirmColor);
    popup->leftButtonText = QLPopupTemplates::ButtonLabel(popup->cancelButton.get());
    popup->rightButtonText = QLPopupTemplates::ButtonLabel(popup->confirmButton.get());
    return card.gameObject();
}

engine::GameObject* BuildQRCodePopup(engine::Transform* parent) {
    UINode card = Card("QRCodePopup", parent, {1000.0f, 960.0f});
    AddHeading(card, "Title", "请家长用手机扫描二维码", 50.0f, 90.0f, 50, InkColor);
    UINode frame = card.Child("Frame");
    frame.Position({0.0f, 40.0f}).Size({580.0f, 580.0f});
    frame.AddImage(Color::white(), Picture("QRCodePopup", "Frame"))->SetRaycastTarget(false);
    UINode code = frame.Child("QRCode");
    // The image takes its size from the popup's texture constant, so one texel covers one layout
    // unit and a change of the constant resizes both together.
    constexpr float codeSize = QRCodePopup::QRCodeTextureSize;
    code.Size({codeSize, codeSize});
    auto* image = code.Add<engine::ui::RawImage>();
    // The code is only looked at, so it is taken out of the touch tests, like the frame around it.
    image->SetRaycastTarget(false);

    auto* popup = card.Add<QRCodePopup>();
    popup->image = image;
    popup->confirmButton = QLPopupTemplates::AddButton(card, "ConfirmButton", "扫好了", {0.0f, 90.0f}, QLPopupTemplates::ConfirmColor);
    popup->cancelButton = AddCloseMark(card);
    return card.gameObject();
}

// The key is the template folder followed by the name, and the name is written separately from the
// one given to Card; the two should stay equal.
void RegisterPopup(const char* name, engine::GameObject* (*build)(engine::Transform*)) {
    engine::Resources::RegisterPrefab(std::string(QLPopupManager::TemplateFolder) + name, build);
}

}  // namespace

void AppPopupTemplates::Register() {
    RegisterPopup("UpdatePopup", &BuildUpdatePopup);
    RegisterPopup("SyncDataChooseDataPopup", &BuildSyncDataChooseDataPopup);
    RegisterPopup("QRCodePopup", &BuildQRCodePopup);
    // Registered directly because UpdatePopupLineTemplate is already the complete key;
    // RegisterPopup would put the template folder in front of it.
    engine::Resources::RegisterPrefab(UpdatePopupLineTemplate, &BuildUpdateLine);
}

}  // namespace TB::QL::Common::Popup
