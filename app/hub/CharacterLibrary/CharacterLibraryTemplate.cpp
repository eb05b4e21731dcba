// The library window's template: the tabs, both layouts, the card, the in-window popup and the
// sliding messages, laid out on the popup canvas (1920 × 1080).
#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/hub/CharacterLibrary/CharacterLibrary.h"
#include "app/hub/CharacterLibrary/CharacterLibraryOverlay.h"
#include "app/hub/CharacterLibrary/CharacterLibraryTabs.h"
#include "app/hub/CharacterLibrary/LibraryGridHelper.h"
#include "app/hub/CharacterLibrary/LibraryGridRow.h"
#include "app/hub/CharacterLibrary/LibraryImportantLayout.h"
#include "app/hub/CharacterLibrary/LibraryNormalLayout.h"
#include "app/hub/CharacterLibrary/LibraryPopupMessageManager.h"
#include "app/hub/CharacterLibrary/LibraryPopupWindow.h"
#include "app/hub/CharacterLibrary/OverlayCard.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::CharacterLibrary {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

// Sizes in canvas units. RowWidth is 5 × 150 + 4 × 20 = 830, and its 5 has to agree with
// LibraryGridHelper::GridCountPerLine or the cells no longer fit the row. RowHeight is the
// distance from one row to the next, so it holds a 150 cell and a 20 gap.
constexpr float CellSize = 150.0f;
constexpr float CellSpacing = 20.0f;
constexpr float RowWidth = 5 * CellSize + 4 * CellSpacing;
constexpr float RowHeight = 170.0f;

const Color Ink(0.28f, 0.2f, 0.14f, 1.0f);
const Color Paper(0.98f, 0.95f, 0.88f, 1.0f);
const Color Panel(1.0f, 0.99f, 0.96f, 1.0f);
const Color TabColor(0.93f, 0.86f, 0.72f, 1.0f);
const Color Highlight(0.98f, 0.72f, 0.3f, 1.0f);
// Gray, White, Green, Red, Purple, Empty.
const std::array<Color, 6> CellColors = {Color(0.86f, 0.86f, 0.86f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
                                         Color(0.62f, 0.87f, 0.6f, 1.0f),  Color(0.98f, 0.62f, 0.58f, 1.0f),
                                         Color(0.8f, 0.68f, 0.95f, 1.0f),  Color(0.95f, 0.93f, 0.9f, 1.0f)};

// Builds one character cell whose root carries the button, the image and the CharacterGrid
// together. AddButton has to come first, since the image and the Text child are looked up right
// after it.
engine::GameObject* BuildCell(engine::Transform* parent) {
    UINode node(engine::GameObject::CreateUI("CharacterGrid", parent));
    node.Size({CellSize, CellSize});
    auto* button = node.AddButton("", 96);
    auto* cell = node.Add<CharacterGrid>();
    cell->grid = node.Get<engine::ui::Image>();
    cell->_svgTextMesh = button->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>();
    cell->gridAssets = CellColors;
    auto* element = node.Add<engine::ui::LayoutElement>();
    element->SetPreferredWidth(CellSize);
    element->SetPreferredHeight(CellSize);
    return node.gameObject();
}

// Builds one row of the normal layout: a week label followed by five cells, more than fit
// together. LibraryGridRow::Apply turns the surplus off, and a labelled row with three cells
// measures 320 + 20 + 3 × 150 + 2 × 20 = 830, the same as five cells.
engine::GameObject* BuildRow(engine::Transform* parent) {
    UINode node(engine::GameObject::CreateUI("LibraryGridRow", parent));
    node.Size({RowWidth, CellSize});
    // An invisible graphic on the row's root. LibraryGridHelper::InitNormalGrid hands the list a
    // MaskableGraphic found in the row, and OnUpdateRow looks for LibraryGridRow on the object of
    // the graphic it gets, so the root needs one of its own.
    node.AddImage(Color(1.0f, 1.0f, 1.0f, 0.0f))->SetRaycastTarget(false);
    auto* layout = node.Add<engine::ui::HorizontalLayoutGroup>();
    // With child control and forced expansion off, the group places the children but leaves their
    // sizes alone. Left alignment keeps a short row starting at the first column.
    layout->SetSpacing(CellSpacing);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleLeft);
    auto* row = node.Add<::LibraryGridRow>();
    // Made before the cells so that it stands to their left. Its width of 320 is two cells and
    // their gap, matching the two places GetCharactersForWeeks counts for a label.
    UINode label = node.Child("ChapterLabel").Size({2 * CellSize + CellSpacing, CellSize});
    row->_chapterImage = label.AddImage(Color::white());
    auto* element = label.Add<engine::ui::LayoutElement>();
    element->SetPreferredWidth(2 * CellSize + CellSpacing);
    element->SetPreferredHeight(CellSize);
    row->_chapterLabel = label.Child("Text").Stretch().AddText("", 56);
    row->_chapterBegins = {label.gameObject()};
    for (int i = 0; i < LibraryGridHelper::GridCountPerLine; ++i) {
        auto* cell = BuildCell(node.gameObject()->transform());
        row->_characterCards.emplace_back(cell->GetComponent<CharacterGrid>());
    }
    return node.gameObject();
}

// Both anchors are the same point, so position is the offset from that point of the parent and
// size is the button's real size.
engine::ui::Button* AddLabelButton(const UINode& parent, const char* name, const char* label, Vector2 anchor, Vector2 position,
                                   Vector2 size, Color color, int fontSize = 40) {
    UINode node = parent.Child(name).Anchors(anchor, anchor).Position(position).Size(size);
    auto* button = node.AddButton(label, fontSize);
    node.Get<engine::ui::Image>()->SetColor(color);
    Common::Popup::QLPopupTemplates::ButtonLabel(button)->SetColor(Ink);
    return button;
}

// Builds a centred row of tabs around a zero-size node. Tab i goes into the vector at index i, the
// number its tap reports. Colours repeat when there are fewer than labels, so one can serve a
// whole row, but there must be at least one.
CharacterLibraryTabs* AddTabs(const UINode& parent, const char* name, const std::vector<std::string>& labels,
                              const std::vector<Color>& colors, Vector2 anchor, float y, Vector2 size) {
    UINode row = parent.Child(name).Anchors(anchor, anchor).Position({0.0f, y}).Size({0.0f, 0.0f});
    auto* tabs = row.Add<CharacterLibraryTabs>();
    const float step = size.x + 24.0f;
    // Half the span to the left of the centre. Three tabs 280 wide give a step of 304 and centres
    // at -304, 0 and 304; six tabs 230 wide give a step of 254 and start at -635.
    const float first = -step * static_cast<float>(labels.size() - 1) / 2.0f;
    for (size_t i = 0; i < labels.size(); ++i) {
        const float x = first + step * static_cast<float>(i);
        // The mark is 16 larger than the button, leaving a border of 8 on each side. It is created
        // first so that the button is drawn over it, and CharacterLibraryTabs switches it on for
        // the selected tab.
        UINode mark = row.Child("Selected" + std::to_string(i)).Position({x, 0.0f}).Size(size + Vector2(16.0f, 16.0f));
        mark.AddImage(Highlight)->SetRaycastTarget(false);
        auto* button = AddLabelButton(row, ("Tab" + std::to_string(i)).c_str(), labels[i].c_str(), {0.5f, 0.5f}, {x, 0.0f}, size,
                                      colors[i % colors.size()], 38);
        tabs->tabs.push_back({button, mark.gameObject()});
    }
    return tabs;
}

// Builds the scrolling list of rows and, beside it, the picture and text of the empty layout. The
// two are siblings, so hiding the scroll node leaves the empty layout free to show.
void BuildNormalLayout(CharacterLibrary* window, const UINode& area) {
    UINode node = area.Child("NormalLayout").Stretch();
    auto* layout = node.Add<LibraryNormalLayout>();
    UINode scrollNode = node.Child("Scroll").Size({RowWidth + 40.0f, 3 * RowHeight + 40.0f});
    auto* scroll = scrollNode.AddScrollView({RowWidth, 0.0f});
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    auto* gridLayout = scroll->content()->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    // One column of full-width rows: 150 of height and 20 of spacing give the 170 of RowHeight, so
    // the 550 high view has room for three.
    gridLayout->SetCellSize({RowWidth, CellSize});
    gridLayout->SetSpacing({0.0f, RowHeight - CellSize});
    gridLayout->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout->SetConstraintCount(1);
    auto* ring = scrollNode.Add<RingList>();
    ring->ScrollView = scroll;
    ring->ContentRect = scroll->content();
    ring->LayoutGroup = gridLayout;
    layout->_ringList = ring;
    layout->_normalGrid = scrollNode.gameObject();
    layout->_gridRow = &BuildRow;
    UINode empty = node.Child("EmptyLayout").Size({900.0f, 400.0f});
    layout->emptyRender = empty.Child("Picture").Position({0.0f, 60.0f}).Size({220.0f, 220.0f}).AddImage();
    layout->emptyLayoutText = empty.Child("Text").Position({0.0f, -130.0f}).Size({900.0f, 100.0f}).AddText("", 48);
    layout->emptyLayoutText->SetColor(Ink);
    layout->emptyAssets = {Color(0.8f, 0.75f, 0.68f, 1.0f), Color(0.98f, 0.8f, 0.35f, 1.0f)};
    layout->emptyLayout = empty.gameObject();
    empty.gameObject()->SetActive(false);
    window->normalLayout = layout;
}

// Builds the grid of larger cells: 3 × 200 + 2 × 40 = 680 wide and 2 × 200 + 40 = 440 high, two
// rows of three. No cell is made here; the layout gets the transform to put them under.
void BuildImportantLayout(CharacterLibrary* window, const UINode& area) {
    UINode node = area.Child("ImportantLayout").Stretch();
    auto* layout = node.Add<LibraryImportantLayout>();
    UINode gridNode = node.Child("Grid").Size({3 * 200.0f + 2 * 40.0f, 2 * 200.0f + 40.0f});
    auto* gridLayout = gridNode.Add<engine::ui::GridLayoutGroup>();
    gridLayout->SetCellSize({200.0f, 200.0f});
    gridLayout->SetSpacing({40.0f, 40.0f});
    gridLayout->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout->SetConstraintCount(3);
    layout->grid = gridNode.gameObject()->transform();
    window->importantLayout = layout;
}

// Builds the card view that covers the window. Its dim backdrop is not taken out of raycasts,
// unlike the grid panel and the tab marks, so touches beside the card do not fall through to the
// grid.
void BuildOverlay(CharacterLibrary* window, const UINode& root) {
    UINode node = root.Child("Overlay").Stretch();
    node.AddImage(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* overlay = node.Add<CharacterLibraryOverlay>();
    UINode cardNode = node.Child("Card").Position({0.0f, 20.0f}).Size({720.0f, 900.0f});
    auto* card = cardNode.Add<OverlayCard>();
    card->card = cardNode.AddImage(CellColors[1]);
    card->cardAssets = CellColors;
    card->cardButton = cardNode.Add<engine::ui::Button>();
    card->pinyinText = cardNode.Child("Pinyin").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -90.0f}).Size({600.0f, 90.0f}).AddText("", 64);
    card->pinyinText->SetColor(Ink);
    card->characterText = cardNode.Child("Character").Position({0.0f, 150.0f}).Size({400.0f, 340.0f}).AddText("", 280);
    card->characterText->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    card->descriptionText = cardNode.Child("Description").Position({0.0f, -80.0f}).Size({600.0f, 70.0f}).AddText("", 40);
    card->descriptionText->SetColor(Ink);
    UINode progress = cardNode.Child("Progress").Position({0.0f, -160.0f}).Size({560.0f, 50.0f});
    progress.AddImage(Color(0.88f, 0.84f, 0.78f, 1.0f));
    UINode fill = progress.Child("Fill").Stretch();
    fill.AddImage(Color::white());
    card->progressImage = fill.rectTransform();
    card->progressBar = progress.gameObject()->transform();
    // Limits for a fill stretched to its parent, where a size delta is added to the parent's
    // width: -560 leaves 0, -280 leaves half the bar and 0 fills it. The lower limit has to follow
    // the bar's width of 560.
    card->progressWidthRange = {-560.0f, 0.0f};
    card->colors = {Color(0.95f, 0.45f, 0.4f, 1.0f), Color(0.98f, 0.65f, 0.35f, 1.0f), Color(0.98f, 0.82f, 0.3f, 1.0f),
                    Color(0.75f, 0.85f, 0.35f, 1.0f), Color(0.45f, 0.8f, 0.4f, 1.0f),  Color(0.3f, 0.7f, 0.45f, 1.0f)};
    card->addScore = progress.Child("AddScore").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Position({50.0f, 0.0f}).Size({60.0f, 60.0f})
                         .AddImage(Color(0.3f, 0.75f, 0.4f, 1.0f));
    card->minusScore = progress.Child("MinusScore").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Position({50.0f, 0.0f}).Size({60.0f, 60.0f})
                           .AddImage(Color(0.9f, 0.4f, 0.35f, 1.0f));
    // Both badges sit on the same spot, centred 50 beyond the bar's right end, so they start
    // hidden; showing both would put one on top of the other.
    card->addScore->gameObject()->SetActive(false);
    card->minusScore->gameObject()->SetActive(false);
    card->progress = progress.gameObject();
    UINode buttons = cardNode.Child("Buttons").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({0.0f, 110.0f}).Size({680.0f, 120.0f});
    const Color action(0.98f, 0.85f, 0.55f, 1.0f);
    overlay->reviewLesson = AddLabelButton(buttons, "ReviewLesson", "复习", {0.5f, 0.5f}, {-225.0f, 0.0f}, {200.0f, 100.0f}, action);
    overlay->practice = AddLabelButton(buttons, "Practice", "练习", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}, action);
    overlay->toggleImportant = AddLabelButton(buttons, "ToggleImportant", "设为重点字", {0.5f, 0.5f}, {225.0f, 0.0f}, {220.0f, 100.0f}, action, 34);
    overlay->toggleImportantText = Common::Popup::QLPopupTemplates::ButtonLabel(overlay->toggleImportant.get());
    card->buttons = buttons.gameObject();
    overlay->card = card;
    // The arrows belong to the overlay and not to the card, so they do not move or scale with it.
    // Each leaves a gap of 480 - 70 - 360 = 50 beside the card.
    overlay->leftArrow = AddLabelButton(node, "LeftArrow", "‹", {0.5f, 0.5f}, {-480.0f, 20.0f}, {140.0f, 140.0f}, Panel, 96);
    overlay->rightArrow = AddLabelButton(node, "RightArrow", "›", {0.5f, 0.5f}, {480.0f, 20.0f}, {140.0f, 140.0f}, Panel, 96);
    window->overlay = overlay;
    // Shown over the grid only while a card is open.
    node.gameObject()->SetActive(false);
}

// Builds the box that LibraryDownloadHelper fills through Show, which is why the title, text and
// button labels are empty here. The node starts inactive so that its backdrop does not dim the
// window yet.
void BuildPopupWindow(CharacterLibrary* window, const UINode& root) {
    UINode node = root.Child("PopupWindow").Stretch();
    node.AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* popup = node.Add<LibraryPopupWindow>();
    UINode card = node.Child("Card").Size({1000.0f, 560.0f});
    card.AddImage(Panel);
    popup->titleText = card.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -70.0f}).Size({900.0f, 80.0f}).AddText("", 52);
    popup->titleText->SetColor(Ink);
    popup->mainText = card.Child("Text").Position({0.0f, 30.0f}).Size({860.0f, 220.0f}).AddText("", 38);
    popup->mainText->SetColor(Ink);
    popup->left = AddLabelButton(card, "Left", "", {0.5f, 0.0f}, {-220.0f, 90.0f}, {320.0f, 100.0f}, TabColor);
    popup->right = AddLabelButton(card, "Right", "", {0.5f, 0.0f}, {220.0f, 90.0f}, {320.0f, 100.0f}, Highlight);
    popup->leftButtonText = Common::Popup::QLPopupTemplates::ButtonLabel(popup->left.get());
    popup->rightButtonText = Common::Popup::QLPopupTemplates::ButtonLabel(popup->right.get());
    popup->leftButtonAssets = {Color(0.8f, 0.8f, 0.8f, 1.0f), TabColor};
    popup->close = Common::Popup::QLPopupTemplates::AddCloseButton(card, "Close", {1.0f, 1.0f}, {-50.0f, -50.0f});
    window->popupWindow = popup;
    node.gameObject()->SetActive(false);
}

// Builds one message, starting off screen. The Messages node lies 320 left of the canvas's right
// edge at x 960, thus at 640; 1100 further right, the message's left edge is at 1460. At x 0 it
// spans 360 to 920, within view.
engine::GameObject* BuildMessage(engine::Transform* parent) {
    UINode node(engine::GameObject::CreateUI("LibraryPopupMessage", parent));
    node.Size({560.0f, 110.0f}).Position({1100.0f, 0.0f});
    node.AddImage(Color(0.3f, 0.3f, 0.3f, 0.85f));
    auto* message = node.Add<LibraryPopupMessage>();
    message->text = node.Child("Text").Position({40.0f, 0.0f}).Size({440.0f, 100.0f}).AddText("", 40);
    message->text->SetColor(Color::white());
    UINode image = node.Child("Image").Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Position({60.0f, 0.0f}).Size({70.0f, 70.0f});
    UINode check = image.Child("Check").Stretch();
    message->_checkImage = check.AddImage(Color(0.4f, 0.85f, 0.45f, 1.0f));
    message->image = image.gameObject();
    message->check = check.gameObject();
    return node.gameObject();
}

// Builds the whole window and fills the references CharacterLibrary holds. Later siblings are
// drawn over earlier ones, so the order matters: grid area, card overlay, popup window, then
// messages on top.
engine::GameObject* BuildWindow(engine::Transform* parent) {
    UINode root(engine::GameObject::CreateUI("CharacterLibrary", parent));
    root.Stretch().AddImage(Paper);
    auto* window = root.Add<CharacterLibrary>();
    root.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -70.0f}).Size({600.0f, 100.0f}).AddText("字库", 72)->SetColor(Ink);
    window->_closeButton = Common::Popup::QLPopupTemplates::AddCloseButton(root, "CloseButton", {1.0f, 1.0f}, {-80.0f, -80.0f}, 110.0f);
    window->helpButton = AddLabelButton(root, "HelpButton", "?", {1.0f, 1.0f}, {-220.0f, -80.0f}, {110.0f, 110.0f}, TabColor, 64);
    window->downloadButton = AddLabelButton(root, "DownloadButton", "字帖", {0.0f, 1.0f}, {140.0f, -80.0f}, {200.0f, 100.0f}, TabColor);
    window->phaseTabs = AddTabs(root, "PhaseTabs", {"第一阶段", "第二阶段", "第三阶段"}, {TabColor}, {0.5f, 1.0f}, -200.0f, {280.0f, 90.0f});
    // The labels follow the Filter enum from All = 0 to Important = 5, so a tab index can be read
    // as a Filter. The colours after the first are those CheckCharacterGridType leads to: gray,
    // white, green, red and purple.
    window->filterTabs = AddTabs(root, "FilterTabs", {"全部", "未学习", "已掌握", "已熟识", "易错字", "重点字"},
                                 {Panel, CellColors[0], CellColors[1], CellColors[2], CellColors[3], CellColors[4]}, {0.5f, 0.0f}, 90.0f,
                                 {230.0f, 90.0f});
    // Both layouts stretch over this one area, so its 1100 × 600 has to hold the larger of them,
    // the 870 × 550 list.
    UINode area = root.Child("GridArea").Position({0.0f, -10.0f}).Size({1100.0f, 600.0f});
    area.AddImage(Panel)->SetRaycastTarget(false);
    BuildNormalLayout(window, area);
    BuildImportantLayout(window, area);
    window->characterCard = &BuildCell;
    BuildOverlay(window, root);
    BuildPopupWindow(window, root);
    UINode messages = root.Child("Messages").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-320.0f, -300.0f}).Size({0.0f, 0.0f});
    auto* manager = messages.Add<LibraryPopupMessageManager>();
    manager->messageTemplate = &BuildMessage;
    manager->messageParent = messages.gameObject()->transform();
    window->popupMessageManager = manager;
    // The help voices have no recordings yet: the player has no list, and a help plays no voice.
    window->soundPlayer = TBCommon::SoundPlayer::Create(root.gameObject(), {}, false);
    return root.gameObject();
}

}  // namespace

// Passes the function without running it, so registering builds no window. It has to happen before
// the template is loaded by TemplatePath.
void CharacterLibrary::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildWindow); }

}  // namespace TB::QL::CharacterLibrary
