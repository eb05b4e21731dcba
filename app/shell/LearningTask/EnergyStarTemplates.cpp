/*
 * Builds the energy-star boards and their parts in code instead of loading them from assets.
 * Register ties each builder to a name, and a builder runs when a prefab of that name is made. The
 * lesson board carries the names of its card, star and crystal templates, while the grade-read
 * board is complete in itself. Each builder also fills in the references its component works with,
 * so a renamed or removed node has to be changed there too.
 */
#include "app/shell/LearningTask/EnergyStarTemplates.h"

#include <cmath>
#include <memory>

#include "app/shell/LearningTask/CrystalController.h"
#include "app/shell/LearningTask/EnergyStar.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarCharacterCard.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningTask {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

// A cyan diamond on a transparent square, lighter towards its middle.
std::shared_ptr<engine::Texture2D> MakeCrystal(int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // The middle lies between pixels for an even size: 64 gives 31.5. The size must be at least 2,
    // as 1 would make this zero and it divides below.
    const float centre = (static_cast<float>(size) - 1.0f) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The sum of the horizontal and vertical distances is what makes a diamond instead of
            // a circle. For size 64, pixel (31, 31) has d = 1 / 31.5, about 0.03, while the corner
            // (0, 0) has 63 / 31.5 = 2 and stays transparent.
            const float d = (std::abs(static_cast<float>(x) - centre) + std::abs(static_cast<float>(y) - centre)) / centre;
            if (d > 1.0f) {
                texture->SetPixel(x, y, engine::Color32(0, 0, 0, 0));
                continue;
            }
            // Fades from nearly 255 in the middle to about 135 at the rim. As d is at most 1 here,
            // the value stays within a byte.
            const auto light = static_cast<uint8_t>(255.0f - 120.0f * d);
            texture->SetPixel(x, y, engine::Color32(static_cast<uint8_t>(light / 2), light, 255, 255));
        }
    }
    return texture;
}

// Both boards get their root here, so they share one reference size and one sorting order.
UINode Canvas(const char* name, engine::Transform* parent) {
    UINode canvas = engine::ui::UIBuilder::CreateCanvas(name, parent, nullptr, {1920.0f, 1080.0f}, 0.5f);
    canvas.Get<engine::ui::Canvas>()->SetSortingOrder(EnergyStarTemplates::BoardSortingOrder);
    return canvas;
}

engine::GameObject* BuildLessonBoard(engine::Transform* parent) {
    UINode root = Canvas("LessonEnergyStarBoard", parent);
    auto* board = root.Add<LessonEnergyStarBoard>();
    UINode mask = root.Child("Mask");
    mask.Stretch();
    // Starts with zero alpha, so a new board does not darken the scene by itself.
    board->_mask = mask.AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));

    // The row rests in the lower middle of the screen and waits below its bottom edge.
    UINode display = root.Child("CardsDisplayPosition");
    display.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({0.0f, 360.0f});
    UINode hide = root.Child("CardsHidePosition");
    hide.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({0.0f, -300.0f});
    board->_cardsDisplayPosition = display.gameObject()->transform();
    board->_cardsHidePosition = hide.gameObject()->transform();

    UINode cards = root.Child("Cards");
    // Starts with the same anchors and position as CardsHidePosition, so the row is out of view
    // until it is moved. A change to one position needs the same change to the other.
    cards.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({0.0f, -300.0f}).Size({1600.0f, 240.0f});
    auto* layout = cards.Add<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(30.0f);
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    board->_cardParent = cards.gameObject()->transform();

    // These are names, not objects. They must match the ones Register uses for the card, star and
    // crystal builders.
    board->_characterCardPrefab = EnergyStarTemplates::CharacterCardTemplate;
    board->_energyStarPrefab = EnergyStarTemplates::EnergyStarTemplate;
    board->_crystalControllerPrefab = EnergyStarTemplates::CrystalTemplate;
    return root.gameObject();
}

engine::GameObject* BuildCard(engine::Transform* parent) {
    UINode card(engine::GameObject::CreateUI("CharacterCard", parent));
    card.Size({180.0f, 220.0f});
    auto* view = card.Add<LessonEnergyStarCharacterCard>();
    UINode gray = card.Child("GrayBackground");
    gray.Stretch().AddImage(Color(0.7f, 0.7f, 0.7f, 1.0f));
    UINode yellow = card.Child("YellowBackground");
    yellow.Stretch().AddImage(Color(1.0f, 0.84f, 0.25f, 1.0f));
    // Both backgrounds cover the whole card; with the yellow one inactive, a new card shows its
    // gray side.
    yellow.Active(false);
    auto* name = card.Child("CharacterName").Stretch(10.0f).AddText("", 120);
    name->SetColor(Color(0.25f, 0.2f, 0.15f, 1.0f));
    view->_grayBackground = gray.gameObject();
    view->_yellowBackground = yellow.gameObject();
    view->_characterName = name;
    view->_effectPlayer = card.Add<Utils::EffectPlayer>();
    return card.gameObject();
}

engine::GameObject* BuildCrystal(engine::Transform* parent) {
    UINode crystal(engine::GameObject::CreateUI("Crystal", parent));
    // The root has no size of its own: it carries the controller and is what flies to the card.
    // The picture is a child so that it can float and scale without disturbing that flight.
    crystal.Size({0.0f, 0.0f});
    auto* controller = crystal.Add<CrystalController>();
    UINode image = crystal.Child("Image");
    image.Size({160.0f, 160.0f}).AddImage(Color::white(), EnergyStarTemplates::CrystalPicture);
    controller->_crystalImage = image.gameObject()->transform();
    // The board makes all its crystals at once; each stays out of sight until its turn pops it in.
    controller->_crystalImage->SetLocalScale(engine::Vector3::zero());
    // Replaces the controller's default of 0.5 seconds for the flight and the shrinking that goes
    // with it.
    controller->_moveDuration = 0.6f;
    controller->_taskStarAppear = crystal.Add<Utils::EffectPlayer>();
    return crystal.gameObject();
}

engine::GameObject* BuildEnergyStar(engine::Transform* parent) {
    UINode star(engine::GameObject::CreateUI("EnergyStar", parent));
    // The extra 20 leaves a margin of 10 below and above a full bar: 10 + 160 + 10 = 180.
    star.Size({120.0f, EnergyStar::maxSize + 20.0f});
    star.AddImage(Color(0.3f, 0.25f, 0.45f, 1.0f));
    UINode bar = star.Child("Progress");
    // With the pivot on the bottom edge, a change of height moves the top alone, so the bar grows
    // upwards from its margin. It starts empty, at height 0, and EnergyStar::SetProgress sets the
    // height later.
    bar.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Position({0.0f, 10.0f}).Size({80.0f, 0.0f});
    bar.AddImage(Color(1.0f, 0.84f, 0.25f, 1.0f));
    star.Add<EnergyStar>()->_progressBar = bar.rectTransform();
    return star.gameObject();
}

engine::GameObject* BuildGradeReadBoard(engine::Transform* parent) {
    UINode root = Canvas("GradeReadEnergyStarBoard", parent);
    auto* board = root.Add<GradeReadEnergyStarBoard>();
    UINode panel = root.Child("Panel");
    // Anchor and pivot are both the top right corner, so the offset puts the panel's own corner 40
    // units in from the top and right edges.
    panel.Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Pivot({1.0f, 1.0f}).Position({-40.0f, -40.0f}).Size({160.0f, 260.0f});
    panel.AddImage(Color(0.3f, 0.25f, 0.45f, 0.9f));
    UINode bar = panel.Child("Progress");
    bar.Stretch(12.0f);
    auto* fill = bar.AddImage(Color(1.0f, 0.84f, 0.25f, 1.0f));
    // Unlike the star's bar, this one keeps its size and shows progress by its fill amount, which
    // takes effect on an image of the filled type.
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetFillMethod(engine::ui::Image::FillMethod::Vertical);
    fill->SetFillAmount(0.0f);
    board->_progressBar = fill;
    board->_progressText = panel.Child("Text").Stretch().AddText("", 40);
    return root.gameObject();
}

}  // namespace

// Has to run before the first board is loaded, since EnergyStarUIController finds both boards by
// these paths.
void EnergyStarTemplates::Register() {
    // CrystalPicture has the same text as CrystalTemplate. One names a texture and the other a
    // prefab, so the two do not collide.
    engine::TextureCache::RegisterDrawn(CrystalPicture, [] { return MakeCrystal(64); });
    engine::Resources::RegisterPrefab(EnergyStarUIController::LessonEnergyStarBoardPath, &BuildLessonBoard);
    engine::Resources::RegisterPrefab(EnergyStarUIController::GradeReadEnergyStarBoardPath, &BuildGradeReadBoard);
    engine::Resources::RegisterPrefab(CharacterCardTemplate, &BuildCard);
    engine::Resources::RegisterPrefab(CrystalTemplate, &BuildCrystal);
    engine::Resources::RegisterPrefab(EnergyStarTemplate, &BuildEnergyStar);
}

}  // namespace TB::QL::LearningTask
