/*
 * Draws the pictures of the learning task screens pixel by pixel and assembles the object trees of
 * the celebration, the task star and the hub popup. Register is the way in: it gives the drawing
 * functions to the texture cache and the builders to the prefab registry, each under its own path.
 * A builder creates the nodes, wires component fields to them and returns the root. Where a row,
 * star or cell is to be copied, the builder makes the first one itself and stores the path of the
 * same builder, so both come out alike.
 */
#include "app/shell/LearningTask/LearningTaskTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/TapChecker.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/GiftBoxStar.h"
#include "engine/animation/Animation.h"
#include "app/shell/LearningTask/GiftCreator.h"
#include "app/shell/LearningTask/LessonTaskHubUI.h"
#include "app/shell/LearningTask/LessonTaskHubUIStar.h"
#include "app/shell/LearningTask/LessonTaskHubUITask.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskImage.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskTitle.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/LearningTask/TaskFinishStar.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningTask::UI {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UINode;

// A five-pointed star, filled or as a ring, on a transparent square.
std::shared_ptr<engine::Texture2D> MakeStar(int size, bool filled) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // For an even size the centre falls between two pixels: size 64 gives 31.5, so pixels 0 and 63
    // lie equally far from it and the picture comes out symmetric.
    const float centre = (static_cast<float>(size) - 1.0f) / 2.0f;
    const float outer = centre;
    const float inner = outer * 0.45f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float angle = std::atan2(dx, dy);  // 0 at the top point
            const float sector = std::numbers::pi_v<float> / 5.0f;
            // atan2 returns -pi to pi, so a full turn is added to keep the operand of fmod from
            // going negative. The result folds every 72 degrees into a t between 0 and 1, from
            // which the edge radius is interpolated: 31.5 at t 0 and about 14.2 at t 1 for size
            // 64.
            const float t = std::abs(std::fmod(angle + 2.0f * std::numbers::pi_v<float>, 2.0f * sector) - sector) / sector;
            const float edge = inner + (outer - inner) * (1.0f - t);
            const float distance = std::sqrt(dx * dx + dy * dy);
            const bool inside = distance <= edge;
            // The ring keeps the outermost twelfth of the size, measured along the ray from the
            // centre: about 5.3 pixels for a 64 pixel star. Pixels further in stay transparent.
            const bool ring = inside && distance > edge - static_cast<float>(size) / 12.0f;
            const bool on = filled ? inside : ring;
            texture->SetPixel(x, y, on ? engine::Color32(255, 214, 64, 255) : engine::Color32(0, 0, 0, 0));
        }
    }
    return texture;
}

// A point inside a rounded rectangle [x0, x1] x [y0, y1] with corners of radius r.
bool InRoundedRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // The plain bounds test comes first, so the code below only has to round off the corners.
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // The nearest point of the rectangle shrunk by r is the corner's centre in a corner, and the
    // point itself in the middle, where the distance is 0. With a 10 by 10 rectangle and r 2, (1,
    // 1) clamps to (2, 2) at squared distance 2, inside 4; (0.2, 0.2) gives 6.48 and is cut off.
    // Both sides must be at least 2r long, because std::clamp needs its low bound not above its
    // high one.
    const float cx = std::clamp(x, x0 + r, x1 - r);
    const float cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The gift box: a red box under a wider lid, a golden ribbon across both and a bow on top, each
// part with a darker rim, on a transparent square (y up).
std::shared_ptr<engine::Texture2D> MakeGiftBox(int size) {
    // All measures are fractions of the size, so the drawing scales with it. The parts are painted
    // back to front by overwriting c: bow loops, box, lid, light band, knot. Changing the order of
    // these steps changes what covers what.
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float s = static_cast<float>(size);
    const engine::Color32 clear(0, 0, 0, 0), red(226, 72, 72, 255), redRim(168, 40, 48, 255), lid(240, 92, 88, 255),
        gold(255, 206, 64, 255), goldRim(214, 150, 30, 255), shine(255, 160, 150, 255);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            const float rim = s * 0.025f;
            engine::Color32 c = clear;
            // The bow: two loops either side of the ribbon's top.
            for (const float side : {-1.0f, 1.0f}) {
                const float bx = s * (0.5f + side * 0.13f), by = s * 0.82f;
                const float dx = (x - bx) / (s * 0.14f), dy = (y - by) / (s * 0.09f);
                const float d = dx * dx + dy * dy;
                // d is the squared distance in the ellipse's own units, 1 on its border, so
                // everything beyond 0.55 forms the loop's dark rim. The lid, painted later, hides
                // the lowest part of the loops: for size 160 they reach down to 116.8 and the lid
                // up to 118.4.
                if (d <= 1.0f) c = d > 0.55f ? goldRim : gold;
            }
            const bool box = InRoundedRect(x, y, s * 0.14f, s * 0.04f, s * 0.86f, s * 0.58f, s * 0.05f);
            // Each inner rectangle is the outer one moved in by the rim, 4 pixels for size 160.
            // What lies in the outer but not in the inner one is painted as the rim.
            const bool boxInner = InRoundedRect(x, y, s * 0.14f + rim, s * 0.04f + rim, s * 0.86f - rim, s * 0.58f - rim, s * 0.04f);
            const bool top = InRoundedRect(x, y, s * 0.08f, s * 0.56f, s * 0.92f, s * 0.74f, s * 0.04f);
            const bool topInner = InRoundedRect(x, y, s * 0.08f + rim, s * 0.56f + rim, s * 0.92f - rim, s * 0.74f - rim, s * 0.03f);
            const bool ribbon = std::abs(x - s * 0.5f) < s * 0.075f;
            // Pixels outside the box keep the colour they already had. The ribbon is 12 pixels to
            // either side of the middle for size 160, with the last 2.4 in the darker gold. The
            // lid starts at 0.56 while the box ends at 0.58, so the two overlap and no transparent
            // gap shows between them.
            if (box) c = !boxInner ? redRim : ribbon ? (std::abs(x - s * 0.5f) > s * 0.06f ? goldRim : gold) : red;
            if (top) c = !topInner ? redRim : ribbon ? (std::abs(x - s * 0.5f) > s * 0.06f ? goldRim : gold) : lid;
            // A band of light along the lid.
            if (topInner && !ribbon && y > s * 0.68f && y < s * 0.71f && x > s * 0.14f && x < s * 0.4f) c = shine;
            // The knot of the bow.
            const float kx = (x - s * 0.5f) / (s * 0.06f), ky = (y - s * 0.78f) / (s * 0.06f);
            if (kx * kx + ky * ky <= 1.0f) c = goldRim;
            texture->SetPixel(px, py, c);
        }
    }
    return texture;
}

// A board's face: a white rounded card with a soft grey rim, to be tinted.
std::shared_ptr<engine::Texture2D> MakeBoard(int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    // The radius and rim follow the height alone, so they stay even on a wide card: a height of
    // 128 gives a radius of about 23 and a rim of 6.4.
    const float w = static_cast<float>(width), h = static_cast<float>(height), r = h * 0.18f, rim = h * 0.05f;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            engine::Color32 c(0, 0, 0, 0);
            if (InRoundedRect(x, y, 0.0f, 0.0f, w, h, r)) c = engine::Color32(205, 205, 205, 255);
            // The white face is painted over the grey one and leaves a rim that is 1.6 times as
            // thick on the low y side, 10.24 against 6.4 pixels. The smaller corner radius lets
            // the face follow the rim's curve.
            if (InRoundedRect(x, y, rim, rim * 1.6f, w - rim, h - rim, r - rim)) c = engine::Color32(255, 255, 255, 255);
            texture->SetPixel(px, py, c);
        }
    }
    return texture;
}

// A soft light: rays from the centre over a round glow, white with alpha falling to the rim.
std::shared_ptr<engine::Texture2D> MakeGlow(int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float centre = (static_cast<float>(size) - 1.0f) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
            const float r = std::sqrt(dx * dx + dy * dy) / centre;
            if (r >= 1.0f) {
                // Outside the circle the colour stays white and only alpha drops to 0, as in the
                // rest of the picture, where alpha alone varies.
                texture->SetPixel(x, y, engine::Color32(255, 255, 255, 0));
                continue;
            }
            // The cosine of twelve times the angle peaks twelve times a turn, which gives twelve
            // rays with a strength from 0 to 1.
            const float rays = 0.5f + 0.5f * std::cos(12.0f * std::atan2(dy, dx));
            const float fall = (1.0f - r) * (1.0f - r);
            const float glow = std::max(0.0f, 1.0f - r * 1.6f);
            // The rays fade with the square of the distance, and the round glow ends at r 0.625.
            // At r 0.5 a ray's middle gets 0.25 * 0.8 + 0.5 * 0.04 = 0.22, alpha 56, and the gap
            // between rays 0.1075, alpha 27. Near the centre a ray sums up to 1.3, so the clamp is
            // needed before the cast to a byte.
            const float a = std::clamp(fall * (0.35f + 0.45f * rays) + 0.5f * glow * glow, 0.0f, 1.0f);
            texture->SetPixel(x, y, engine::Color32(255, 255, 255, static_cast<uint8_t>(a * 255.0f)));
        }
    }
    return texture;
}

// Each picture is registered as a function that draws it. The pixel sizes given here are half of a
// pair: the builders divide them by a pixels-per-unit value to get the size in the world, so a new
// size needs a new divisor there. BadgePicture is not drawn here, as it is a content picture.
void RegisterPictures() {
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::WhitePicture, [] {
        auto white = std::make_shared<engine::Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) white->SetPixel(x, y, engine::Color32(255, 255, 255, 255));
        return white;
    });
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::StarPicture, [] { return MakeStar(64, true); });
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::EmptyStarPicture, [] { return MakeStar(64, false); });
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::GiftBoxPicture, [] { return MakeGiftBox(160); });
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::GlowPicture, [] { return MakeGlow(256); });
    engine::TextureCache::RegisterDrawn(LearningTaskTemplates::BoardPicture, [] { return MakeBoard(192, 128); });
}

// The world size of a sprite is its picture's pixels divided by pixelsPerUnit. The sorting orders
// used by the builders form one scale: mask 0, glow 1, gift box 2, star rings 3, filled stars 4,
// task star 12, next-task board 20.
engine::SpriteRenderer* AddSprite(engine::GameObject* go, const char* picture, Color color, float pixelsPerUnit,
                                  int sortingOrder) {
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    sprite->SetSprite(picture);
    sprite->SetColor(color);
    sprite->SetSortingOrder(sortingOrder);
    return sprite;
}

engine::GameObject* BuildTaskStar(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("StarPrefab", parent);
    // 64 pixels at 40 per unit make a star 1.6 units wide. Order 12 puts it between the gift box
    // with its slots and the next-task board.
    AddSprite(root, LearningTaskTemplates::StarPicture, Color::white(), 40.0f, 12);
    auto* star = root->AddComponent<TaskFinishStar>();
    star->soundPlayer = TBCommon::SoundPlayer::Create(engine::GameObject::Create("SoundPlayer", root->transform()),
                                                      {LearningTaskTemplates::TaskStarSounds}, false);
    return root;
}

// Indexed by the numeric value of LessonTaskType, both for the next-task board and for the panels
// of a hub row, so a task keeps its colour in both places. The two loops over kinds run to 5, so a
// new kind needs an entry here and a higher bound in each loop.
const Color BoardColours[] = {
    Color(0.35f, 0.7f, 0.95f, 1.0f),  // Lesson
    Color(0.95f, 0.6f, 0.3f, 1.0f),   // Book
    Color(0.45f, 0.8f, 0.45f, 1.0f),  // Practice
    Color(0.85f, 0.4f, 0.55f, 1.0f),  // Challenge
    Color(0.65f, 0.5f, 0.9f, 1.0f),   // Review
};

// Declared ahead because BuildCelebration fills the gift box's first slot with it, while the
// definition stands further down.
engine::GameObject* BuildGiftBoxStar(engine::Transform* parent);

// Builds the whole celebration under one root and stores each part in LessonTaskUI, which works
// through these fields. The camera comes early because the back button's canvas needs it.
engine::GameObject* BuildCelebration(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("LessonTask", parent);
    auto* ui = root->AddComponent<LessonTaskUI>();
    // The celebration's effects and its task voices.
    ui->soundPlayer = TBCommon::SoundPlayer::Create(engine::GameObject::Create("SoundPlayer", root->transform()),
                                                    {LearningTaskTemplates::CelebrationSounds}, false);

    auto* cameraObject = engine::GameObject::Create("Camera", root->transform());
    cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // Clearing depth only leaves the colours already on the screen in place, so the celebration
    // appears over the scene and not on a blank background.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(LearningTaskTemplates::CameraDepth);
    // The mask has just bit 30 set, so this camera draws that one layer. An object of the
    // celebration on another layer would not appear through it.
    camera->SetCullingMask(1 << LearningTaskTemplates::Layer);
    // The next-task board is tapped through this camera: its receiver sits on a 2D collider.
    cameraObject->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
    ui->camera = camera;

    auto* mask = engine::GameObject::Create("DarkMask", root->transform());
    mask->transform()->SetLocalScale(Vector3(100.0f, 100.0f, 1.0f));
    // The 4 pixel picture at 4 pixels per unit is 1 unit wide, and the scale of 100 stretches it
    // to 100 units. Alpha 0 keeps the mask invisible until it is faded in.
    ui->darkMask = AddSprite(mask, LearningTaskTemplates::WhitePicture, Color(0.0f, 0.0f, 0.0f, 0.0f), 4.0f, 0);
    // A warm light behind the box and the star, faded in and out with the mask.
    auto* glow = engine::GameObject::Create("Glow", root->transform());
    glow->transform()->SetLocalPosition(Vector3(0.0f, -0.6f, 0.0f));
    // Dividing the picture's 256 pixels by 11 as pixels per unit makes the light 11 units wide,
    // whatever is drawn in it. It also starts at alpha 0.
    ui->glow = AddSprite(glow, LearningTaskTemplates::GlowPicture, Color(1.0f, 0.86f, 0.45f, 0.0f), 256.0f / 11.0f, 1);

    // The gift box with its fan of star slots.
    auto* boxObject = engine::GameObject::Create("GiftBox", root->transform());
    auto* box = boxObject->AddComponent<GiftBox>();
    auto* visual = engine::GameObject::Create("Visual", boxObject->transform());
    visual->transform()->SetLocalPosition(Vector3(0.0f, -2.6f, 0.0f));
    AddSprite(visual, LearningTaskTemplates::GiftBoxPicture, Color::white(), 160.0f / 2.8f, 2);
    box->visual = visual->transform();
    box->boxAnimation = visual->AddComponent<engine::Animation>();
    // Automatic play is turned off so that the box stays still until a clip is started by code.
    box->boxAnimation->SetPlayAutomatically(false);
    GiftBox::AddBoxClips(*box->boxAnimation);
    // The slots hang under the animated visual, so they follow the box's movement. Their origin
    // lies 1.8 below it and each star 3.2 above that origin, which puts an unturned star at -2.6 -
    // 1.8 + 3.2 = -1.2 in the root's space.
    auto* slots = engine::GameObject::Create("Stars", visual->transform());
    slots->transform()->SetLocalPosition(Vector3(0.0f, -1.8f, 0.0f));
    box->star = BuildGiftBoxStar(slots->transform())->GetComponent<GiftBoxStar>();
    // Must be the path under which Register put BuildGiftBoxStar, the same builder that has just
    // made the first slot. Another path would give copies that differ from it.
    box->copyTemplate = LearningTaskTemplates::GiftBoxStarTemplate;
    ui->giftBox = box;

    // The next-task board: one picture per kind, a tap on it, a back button.
    auto* boardObject = engine::GameObject::Create("NextTaskBoard", root->transform());
    auto* board = boardObject->AddComponent<NextTaskBoard>();
    auto* boardVisual = engine::GameObject::Create("Visual", boardObject->transform());
    boardVisual->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, -1.0f));
    board->myVisual = boardVisual->transform();
    // The five pictures lie on top of each other at the same spot, each stored with its kind so
    // that the board can pick the one it needs.
    for (int kind = 0; kind < 5; ++kind) {
        auto* picture = engine::GameObject::Create(ToString(static_cast<LessonTaskType>(kind)), boardVisual->transform());
        AddSprite(picture, LearningTaskTemplates::BoardPicture, BoardColours[kind], 64.0f, 20);
        board->visuals.push_back({static_cast<LessonTaskType>(kind), picture});
    }
    // The size matches the board picture: 192 by 128 pixels at 64 per unit are 3 by 2 units. A
    // change to the picture or its divisor has to be repeated here, or the tappable area no longer
    // fits what is seen.
    boardVisual->AddComponent<engine::BoxCollider2D>()->SetSize(Vector2(3.0f, 2.0f));
    boardVisual->AddComponent<TBCommon::TBRaycastReceiver>();
    board->button = boardVisual->AddComponent<Core::TapChecker>();
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("BackCanvas", boardObject->transform(), camera, {1920.0f, 1080.0f});
    UINode back = canvas.Child("BackButton");
    // Both anchors sit in the top left corner, so the button keeps its distance from that corner
    // on screens of any shape.
    back.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({110.0f, -90.0f}).Size({140.0f, 110.0f});
    back.AddButton("返回", 36);
    // Relies on AddButton having put an Image on the node, since the result is used without a
    // check.
    auto* face = back.Get<engine::ui::Image>();
    face->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    face->SetColor(Color(0.16f, 0.36f, 0.62f, 1.0f));
    board->backButton = back.Add<Core::UIBackButton>();
    board->backButton->visual = back.rectTransform();
    ui->nextTaskBoard = board;

    auto* creatorObject = engine::GameObject::Create("GiftCreator", root->transform());
    auto* creator = creatorObject->AddComponent<GiftCreator>();
    creator->gift = engine::GameObject::Create("Gift", creatorObject->transform())->transform();
    ui->giftCreator = creator;
    // Runs last, when all children exist, because the camera above draws nothing outside the
    // celebration's layer.
    ui->KeepToLayer();
    return root;
}

// A cell for one character, with its text left empty to be filled in later. At 100 wide with the
// row's spacing of 12, five cells take 548 of the panel's 620, while six would need 660.
engine::GameObject* BuildCharacterCell(engine::Transform* parent) {
    UINode cell(engine::GameObject::CreateUI("Character", parent));
    cell.Size({100.0f, 100.0f});
    cell.AddImage(Color::white());
    cell.Child("Text").Stretch().AddText("", 64)->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    return cell.gameObject();
}

// The root has no size and serves as a pivot; the picture sits 320 above it, so turning the root
// moves the star along an arc. The empty star is the starting picture.
engine::GameObject* BuildHubStar(engine::Transform* parent) {
    UINode star(engine::GameObject::CreateUI("Star", parent));
    star.Size({0.0f, 0.0f});
    UINode starImage = star.Child("Image");
    starImage.Position({0.0f, 320.0f}).Size({110.0f, 110.0f});
    starImage.AddImage(Color::white(), LearningTaskTemplates::EmptyStarPicture);
    return star.gameObject();
}

// The ring and the filled star share one position, and order 4 lets the filled one cover the ring.
// The component gets only the filled star, so the ring remains as the empty slot when that star is
// hidden. Both sit 3.2 above the slot's origin, which makes a turn of the slot an arc.
engine::GameObject* BuildGiftBoxStar(engine::Transform* parent) {
    auto* slot = engine::GameObject::Create("Star", parent);
    auto* ring = engine::GameObject::Create("Ring", slot->transform());
    ring->transform()->SetLocalPosition(Vector3(0.0f, 3.2f, 0.0f));
    AddSprite(ring, LearningTaskTemplates::EmptyStarPicture, Color::white(), 80.0f, 3);
    auto* filled = engine::GameObject::Create("Filled", slot->transform());
    filled->transform()->SetLocalPosition(Vector3(0.0f, 3.2f, 0.0f));
    AddSprite(filled, LearningTaskTemplates::StarPicture, Color::white(), 80.0f, 4);
    slot->AddComponent<GiftBoxStar>()->star = filled;
    return slot;
}

// Lays out one row of 1100 by 150. The title takes 20 to 440 from the left and the panels 460 to
// 1080, so widening one by more than the gap of 20 makes them overlap.
engine::GameObject* BuildTaskRow(const UINode& parent) {
    UINode row = parent.Child("Task");
    row.Anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    row.Size({1100.0f, 150.0f});
    auto* background = row.AddImage(Color(1.0f, 0.97f, 0.88f, 1.0f));
    auto* task = row.Add<LessonTaskHubUITask>();
    task->button = row.Add<engine::ui::Button>();
    task->button->SetTargetGraphic(background);

    UINode titleNode = row.Child("Title");
    titleNode.Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Position({20.0f, 0.0f}).Size({420.0f, 0.0f});
    auto* title = titleNode.Add<LessonTaskHubUITaskTitle>();
    // Names, colours and states share one index: 0 locked, 1 open, 2 finished. The assignments
    // after the loop depend on this order, and titleIndexList receives its three number texts in
    // it too.
    const char* stateNames[] = {"Locked", "Open", "Finish"};
    // The index badge per state, dark enough for its white number.
    const Color stateColours[] = {Color(0.45f, 0.45f, 0.5f, 1.0f), Color(0.15f, 0.45f, 0.75f, 1.0f),
                                  Color(0.78f, 0.45f, 0.05f, 1.0f)};
    engine::GameObject* states[3];
    for (int i = 0; i < 3; ++i) {
        UINode state = titleNode.Child(stateNames[i]);
        state.Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Size({110.0f, 110.0f});
        state.AddImage(stateColours[i], LearningTaskTemplates::BadgePicture);
        states[i] = state.gameObject();
        title->titleIndexList.emplace_back(state.Child("Index").Stretch().AddText("", 48));
    }
    title->lockedState = states[0];
    title->unLockState = states[1];
    title->finishState = states[2];
    UINode name = titleNode.Child("Name");
    name.Anchors({0.0f, 0.0f}, {1.0f, 1.0f}).Pivot({0.0f, 0.5f});
    // The name starts at 130, which is the badge's width of 110 and a gap of 20.
    name.rectTransform()->SetOffsetMin(Vector2(130.0f, 0.0f));
    auto* nameText = name.AddText("", 44, engine::ui::TextAnchor::MiddleLeft);
    nameText->SetColor(Color(0.25f, 0.25f, 0.25f, 1.0f));
    title->titleTexts.emplace_back(nameText);
    task->lessonTaskHubUITaskTitle = title;

    UINode panels = row.Child("Panels");
    panels.Anchors({1.0f, 0.0f}, {1.0f, 1.0f}).Pivot({1.0f, 0.5f}).Position({-20.0f, 0.0f}).Size({620.0f, -20.0f});
    auto* image = panels.Add<LessonTaskHubUITaskImage>();
    task->lessonTaskHubUITaskImage = image;
    // Both lists are filled in the order of the enum's values, so an index in either is the kind
    // of task. All the panels stretch over the same area.
    for (int kind = 0; kind < 5; ++kind) {
        UINode panel = panels.Child(ToString(static_cast<LessonTaskType>(kind)));
        panel.Stretch();
        image->_images.emplace_back(panel.AddImage(BoardColours[kind]));
        task->taskPanels.emplace_back(panel.gameObject());
    }
    // The study task's characters, in a row on its panel.
    UINode grid = panels.Child("Characters");
    grid.Stretch();
    auto* layout = grid.Add<engine::ui::HorizontalLayoutGroup>();
    layout->SetSpacing(12.0f);
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    task->characterGrid = BuildCharacterCell(grid.gameObject()->transform());
    // Same pairing as for the gift box stars: the first cell is built here, and copies come from
    // the path registered for BuildCharacterCell.
    task->copyTemplate = LearningTaskTemplates::CharacterCellTemplate;
    UINode hint = row.Child("Hint");
    hint.Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Position({-80.0f, 0.0f});
    task->hintParent = hint.gameObject()->transform();
    return row.gameObject();
}

engine::GameObject* BuildHubUI(engine::Transform* parent) {
    UINode root(engine::GameObject::CreateUI("LessonTaskHubUI", parent));
    root.Stretch();
    UINode maskNode = root.Child("Mask");
    maskNode.Stretch();
    // Transparent at first, but still the target graphic of a button that fills the root. It is
    // created before the card, which therefore lies over it.
    auto* mask = maskNode.AddImage(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* maskButton = maskNode.Add<engine::ui::Button>();
    maskButton->SetTargetGraphic(mask);

    UINode card = root.Child("Content");
    card.Size({1240.0f, 980.0f});
    card.AddImage(Color(0.99f, 0.92f, 0.75f, 1.0f));
    UINode titleNode = card.Child("Title");
    titleNode.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -170.0f}).Size({-80.0f, 90.0f});
    auto* title = titleNode.AddText("", 56);
    title->SetColor(Color(0.45f, 0.25f, 0.1f, 1.0f));

    UINode stars = card.Child("Stars");
    // The fan's origin is 420 below the card's top and a star 320 above that origin, so an
    // unturned star sits 100 below the edge, clear of the title that starts at 170.
    stars.Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -420.0f}).Size({0.0f, 0.0f});
    auto* starFan = stars.Add<LessonTaskHubUIStar>();
    starFan->starPrefab = BuildHubStar(stars.gameObject()->transform());
    starFan->copyTemplate = LearningTaskTemplates::HubStarTemplate;
    // Position 0 is the empty star and position 1 the filled one.
    starFan->starAssets = {LearningTaskTemplates::EmptyStarPicture, LearningTaskTemplates::StarPicture};

    UINode rows = card.Child("Tasks");
    rows.Anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rows.rectTransform()->SetOffsetMin(Vector2(60.0f, 60.0f));
    // These offsets leave 1120 by 630 for the rows. Three rows of 150 with gaps of 24 take 498,
    // while a fourth would need 672 and run past the area.
    rows.rectTransform()->SetOffsetMax(Vector2(-60.0f, -290.0f));
    auto* layout = rows.Add<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(24.0f);
    layout->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    engine::GameObject* row = BuildTaskRow(rows);

    auto* cancel = Common::Popup::QLPopupTemplates::AddCloseButton(card, "CancelButton", {1.0f, 1.0f}, {-50.0f, -50.0f});

    auto* popup = root.Add<LessonTaskHubUI>();
    popup->_popupMask = mask;
    popup->visual = card.rectTransform();
    popup->star = starFan;
    popup->title = title;
    popup->taskPrefab = row->GetComponent<LessonTaskHubUITask>();
    popup->copyTemplate = LearningTaskTemplates::TaskRowTemplate;
    popup->_maskButton = maskButton;
    popup->cancelButton = cancel;
    return root.gameObject();
}

}  // namespace

// Has to run before one of these paths is loaded, since a prefab is found by the path it was
// registered under.
void LearningTaskTemplates::Register() {
    RegisterPictures();
    engine::Resources::RegisterPrefab(LessonTask::UIPath, &BuildCelebration);
    engine::Resources::RegisterPrefab(TaskFinishStar::TemplatePath, &BuildTaskStar);
    engine::Resources::RegisterPrefab(std::string(Common::Popup::QLPopupManager::TemplateFolder) + "LessonTaskHubUI",
                                      &BuildHubUI);
    // BuildTaskRow takes a UINode, unlike the other builders, so the lambda wraps the parent's
    // object and passes a null one on when there is no parent.
    engine::Resources::RegisterPrefab(TaskRowTemplate, [](engine::Transform* parent) { return BuildTaskRow(UINode(parent ? parent->gameObject() : nullptr)); });
    engine::Resources::RegisterPrefab(HubStarTemplate, &BuildHubStar);
    engine::Resources::RegisterPrefab(CharacterCellTemplate, &BuildCharacterCell);
    engine::Resources::RegisterPrefab(GiftBoxStarTemplate, &BuildGiftBoxStar);
}

}  // namespace TB::QL::LearningTask::UI
