/*
 * Builds the poster's scene object in code: a camera, a canvas, a page with its text lines, card
 * grids and QR code, and the two components that drive them. Create registers the card builders as
 * prefabs first, then builds the tree and hands its parts to the poster and the generator. The
 * card builders run later, when a prefab is instantiated. Sizes on the page are in units of a page
 * 1080 high and about 607 wide, which one scale then fits to the screen.
 */
#include <string>

#include "app/hub/LearningReport/LearningReportCharacterCard.h"
#include "app/hub/LearningReport/LearningReportPosterGenerator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningReport {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::TextAnchor;
using engine::ui::UINode;

const Color Paper(1.0f, 0.97f, 0.9f, 1.0f);
const Color Ink(0.2f, 0.18f, 0.16f, 1.0f);
const Color Card(0.99f, 0.86f, 0.55f, 1.0f);
const Color WritingPaper(1.0f, 0.99f, 0.96f, 1.0f);
const Color Caption(0.54f, 0.35f, 0.17f, 1.0f);

// Far from every scene's own view, so only the generator's camera sees it.
const engine::Vector3 Place(5000.0f, 0.0f, 0.0f);

// The poster is laid out on a page of this height (and the poster ratio's width), scaled to the
// screen, so that it reads the same at every resolution.
constexpr float PageHeight = 1080.0f;
// Sets both the grid's column count and the row width, so the two cannot drift apart.
constexpr int CardsPerRow = 4;
const Vector2 WriteCardSize(120.0f, 150.0f);
const Vector2 NormalCardSize(88.0f, 96.0f);
constexpr float CardSpacing = 12.0f;

// The text starts empty; the card component keeps a reference through which the character can be
// filled in later.
engine::GameObject* BuildNormalCard(engine::Transform* parent) {
    UINode card(engine::GameObject::CreateUI("NormalCharacterCard", parent));
    card.Size(NormalCardSize);
    card.AddImage(Card);
    auto* text = card.Child("Character").Stretch().AddText("", 60);
    text->SetColor(Ink);
    auto* component = card.Add<LearningReportCharacterCard>();
    component->_characterText = text;
    return card.gameObject();
}

// The child's picture fills the card's upper square; the character stands small below it.
engine::GameObject* BuildWriteCard(engine::Transform* parent) {
    UINode card(engine::GameObject::CreateUI("WriteCharacterCard", parent));
    card.Size(WriteCardSize);
    card.AddImage(Card);
    // The paper is 120 − 12 = 108 square, which leaves 6 at the top and at both sides. The text
    // below gets 150 − 108 − 8 = 34 and starts 2 above the bottom edge, so it ends at 36, just
    // where the paper begins. Changing the card size keeps this fit; changing one of the margins
    // alone does not.
    const float side = WriteCardSize.x - 12.0f;
    UINode paper = card.Child("WritingPaper").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -6.0f})
                       .Size({side, side});
    paper.AddImage(WritingPaper);
    auto* writing = paper.Child("CharacterWritingImage").Stretch().Add<engine::ui::RawImage>();
    auto* text = card.Child("Character").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position({0.0f, 2.0f})
                     .Size({0.0f, WriteCardSize.y - side - 8.0f})
                     .AddText("", 26);
    text->SetColor(Ink);
    auto* component = card.Add<LearningReportCharacterCard>();
    component->_characterWritingImage = writing;
    component->_characterText = text;
    return card.gameObject();
}

// The checks let Create run again for a second poster: a template that is already registered is
// kept as it is.
void RegisterCardTemplates() {
    if (!engine::Resources::IsPrefabRegistered(LearningReportPosterGenerator::NormalCharacterCardTemplate))
        engine::Resources::RegisterPrefab(LearningReportPosterGenerator::NormalCharacterCardTemplate, &BuildNormalCard);
    if (!engine::Resources::IsPrefabRegistered(LearningReportPosterGenerator::WriteCharacterCardTemplate))
        engine::Resources::RegisterPrefab(LearningReportPosterGenerator::WriteCharacterCardTemplate, &BuildWriteCard);
}

// Adds a text line hung from the page's top edge, `top` units down. It stretches with the page's
// width, and the size of −40 leaves 20 free on both sides.
engine::ui::Text* AddLine(const UINode& page, const char* name, float top, float height, int fontSize, const Color& color,
                          const std::string& text = {}) {
    auto* line = page.Child(name).Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -top})
                     .Size({-40.0f, height})
                     .AddText(text, fontSize);
    line->SetColor(color);
    return line;
}

// A grid of cards of one size, four to a row, centred under the top edge.
engine::Transform* AddCardRows(const UINode& page, const char* name, float top, Vector2 cellSize) {
    // Four cards and the three gaps between them: 4 × 120 + 3 × 12 = 516 for the handwriting
    // cards, 388 for the plain ones. Both fit the page's width of about 607.
    const float rowWidth = CardsPerRow * cellSize.x + (CardsPerRow - 1) * CardSpacing;
    // The height holds two rows, eight cards: 312 for the handwriting grid, which ends at 222 +
    // 312 = 534, above the next caption at 548. A third row would reach 696.
    UINode rows = page.Child(name).Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -top})
                      .Size({rowWidth, 2.0f * cellSize.y + CardSpacing});
    auto* grid = rows.Add<engine::ui::GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing({CardSpacing, CardSpacing});
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(CardsPerRow);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    return rows.gameObject()->transform();
}

}  // namespace

// The screen's height is read here, and its size again in Initialize and GeneratePoster, so the
// screen must keep its size from Create to the finished picture. The caller ends the poster with
// Close.
LearningReportPosterGenerator* LearningReportPosterGenerator::Create() {
    RegisterCardTemplates();
    auto* root = engine::GameObject::Create("LearningReportPosterGenerator");
    root->transform()->SetPosition(Place);
    auto* eye = engine::GameObject::Create("PosterCamera", root->transform());
    eye->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    // Off the screen: between posters it draws into a target of its own.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(1, 1));

    const UINode canvas = engine::ui::UIBuilder::CreateCanvas("PosterCanvas", root->transform(), camera);
    // The poster stands upright in the visual, which lies turned a quarter across the screen.
    const float ratio = 1.7786666f;
    const float height = static_cast<float>(engine::Screen::height());
    // On a screen 1080 high the visual is about 607 × 1080. Initialize turns and scales it, so
    // these are the sizes before the turn.
    UINode visual = canvas.Child("Visual").Size({height / ratio, height});
    visual.AddImage(Paper);
    UINode page = visual.Child("Page").Size({PageHeight / ratio, PageHeight});
    // The page keeps its fixed units and is scaled to the visual: by 1 on a screen 1080 high, by
    // about 1.33 on one 1440 high.
    page.gameObject()->transform()->SetLocalScale({height / PageHeight, height / PageHeight, 1.0f});

    AddLine(page, "Title", 30.0f, 60.0f, 42, Ink, "Quillora 识字");
    // The date text has two lines, so this one gets 76 in height; it ends at 172, above the
    // caption at 184.
    auto* date = AddLine(page, "Date", 96.0f, 76.0f, 30, Ink);
    AddLine(page, "WriteCaption", 184.0f, 32.0f, 24, Caption, "我写的字");
    engine::Transform* writeCards = AddCardRows(page, "WriteCards", 222.0f, WriteCardSize);
    AddLine(page, "NormalCaption", 548.0f, 32.0f, 24, Caption, "学过的字");
    engine::Transform* normalCards = AddCardRows(page, "NormalCards", 586.0f, NormalCardSize);
    auto* description = AddLine(page, "Description", 804.0f, 80.0f, 24, Ink);
    // Lets colour tags such as the poster's _numberColor act as colour instead of showing as text.
    description->SetSupportRichText(true);

    // The QR code in the bottom-right corner on a white frame, its caption beside it.
    UINode frame = page.Child("QRCodeFrame").Anchors({1.0f, 0.0f}, {1.0f, 0.0f}).Pivot({1.0f, 0.0f}).Position({-24.0f, 24.0f})
                       .Size({128.0f, 128.0f});
    frame.AddImage(Color::white());
    auto* qrCode = frame.Child("QRCode").Stretch(6.0f).Add<engine::ui::RawImage>();
    // The caption runs from 24 to about 431 across the page, which leaves a gap of 24 before the
    // QR frame at about 455.
    page.Child("QRCodeCaption").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.0f, 0.0f}).Position({24.0f, 24.0f})
        .Size({-200.0f, 128.0f})
        .AddText("扫码下载 Quillora\n和孩子一起识字", 22, TextAnchor::MiddleRight)
        ->SetColor(Caption);

    auto* poster = visual.Add<LearningReportPoster>();
    poster->_normalCharacterPrefab = NormalCharacterCardTemplate;
    poster->_writeCharacterPrefab = WriteCharacterCardTemplate;
    poster->_normalCardParent = normalCards;
    poster->_writeCharacterCardParent = writeCards;
    poster->_qrCode = qrCode;
    poster->_dateText = date;
    poster->_descriptionText = description;
    // The generator sits on the root, so Close, which destroys the generator's own object, takes
    // the camera and the canvas along with it.
    auto* generator = root->AddComponent<LearningReportPosterGenerator>();
    generator->_poster = poster;
    generator->_camera = camera;
    // Must be the ratio the visual was sized with: the generator scales and crops by it.
    generator->_posterRatio = ratio;
    generator->_visualTransform = static_cast<engine::RectTransform*>(visual.gameObject()->transform());
    generator->_canvas = static_cast<engine::RectTransform*>(canvas.gameObject()->transform());
    // The canvas takes the screen's size only when the UI next updates; Initialize scales the
    // visual by that size, so it must be current before then.
    engine::ui::Canvas::ForceUpdateCanvases();
    return generator;
}

}  // namespace TB::QL::LearningReport
