#include "app/hub/MainHubLandscape.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>

#include "app/activities/SVGAnimator.h"
#include "app/activities/TapChecker.h"
#include "app/hub/BirdClickFly.h"
#include "app/hub/EasterEggCrab.h"
#include "app/hub/MainHubClouds.h"
#include "app/hub/MainModule.h"
#include "app/hub/Train.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/utils/CloudAnimator.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::MainHub {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color SkyColor(0.72f, 0.88f, 0.98f, 1.0f);
constexpr float BirdFlightSeconds = 3.0f;
constexpr engine::Vector3 OffStage{1000.0f, 0.0f, -10.0f};
constexpr Vector2 TrainAt{150.0f, 400.0f};
constexpr float TrainSize = 0.8f;

// A picture of the content drawn at `parent`, `unitSize` canvas units to one unit of its drawing,
// with the animator that plays `clips` over it (none without clips). The picture is the frame
// shown while no clip plays.
Core::SVGAnimator* Art(engine::Transform* parent, const char* name, const std::string& picture, std::initializer_list<const char*> clips,
                       float unitSize, int sortingOrder) {
    auto* art = engine::GameObject::Create(name, parent);
    // Filled in before it wakes, as a content file would be.
    art->SetActive(false);
    // Pictures are read at 100 of their units to a world unit.
    art->transform()->SetLocalScale(engine::Vector3::one() * (100.0f * unitSize));
    auto* svg = art->AddComponent<engine::vector::SvgPicture>();
    svg->picture = engine::AssetRef::Resource(MainHubLandscape::ArtFolder + picture);
    svg->sortingOrder = sortingOrder;
    Core::SVGAnimator* animator = nullptr;
    if (clips.size() > 0) {
        animator = art->AddComponent<Core::SVGAnimator>();
        for (const char* clip : clips) animator->clips.push_back(engine::AssetRef::Resource(MainHubLandscape::ArtFolder + std::string(clip)));
    }
    art->SetActive(true);
    return animator;
}

// A clear button over a decoration; it moves with it.
engine::ui::Button* TapTarget(const UINode& node) {
    auto* image = node.AddImage(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* button = node.Add<engine::ui::Button>();
    button->SetTargetGraphic(image);
    return button;
}

void PlaceClouds(const UINode& canvas) {
    UINode sky = canvas.Child("Clouds").Stretch();
    auto* drift = sky.Add<Common::CloudAnimator>();
    auto* ring = sky.Add<MainHubClouds>();
    struct Cloud {
        Vector2 at;
        float size;
    };
    constexpr Cloud Clouds[] = {{{-720.0f, 250.0f}, 1.1f}, {{-120.0f, 320.0f}, 0.8f}, {{420.0f, 230.0f}, 1.0f}, {{860.0f, 300.0f}, 0.7f}};
    int index = 0;
    for (const Cloud& cloud : Clouds) {
        UINode node = sky.Child("Cloud" + std::to_string(++index)).Position(cloud.at).Size({220.0f * cloud.size, 110.0f * cloud.size});
        Art(node.gameObject()->transform(), "Art", "Cloud", {}, cloud.size, MainHubLandscape::CloudSortingOrder);
        drift->clouds.emplace_back(node.gameObject()->transform());
        ring->clouds.emplace_back(node.gameObject()->transform());
    }
    // Past both edges of the widest screen, so a cloud comes back in unseen.
    drift->leftBoarder = sky.Child("LeftBoarder").Position({-1250.0f, 0.0f}).gameObject()->transform();
    drift->rightBoarder = sky.Child("RightBoarder").Position({1250.0f, 0.0f}).gameObject()->transform();
    drift->speed = 0.25f;
    ring->rotateCenter = sky.gameObject()->transform();
    ring->maxAngle = 8.0f;
}

void PlaceBird(const UINode& canvas) {
    UINode node = canvas.Child("Bird").Position({-790.0f, 170.0f}).Size({150.0f, 125.0f});
    auto* button = TapTarget(node);
    auto* art = Art(node.gameObject()->transform(), "Art", "Bird_IdleFrames/Bird_Idle_0", {"Bird_Idle", "Bird_Fly"}, 1.25f,
                    MainHubLandscape::DecorationSortingOrder);
    art->playOnStart = true;
    // The flight: out over the lesson entry, up and back to the perch.
    auto* animation = node.Add<engine::Animation>();
    animation->SetPlayAutomatically(false);
    const Vector2 perch = node.gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    animation->AddClip(std::make_shared<engine::AnimationClip>(
                           "BirdFlight", BirdFlightSeconds,
                           engine::AnimationClip::Sampler([perch](engine::GameObject& bird, float time) {
                               const float half = std::numbers::pi_v<float> * std::clamp(time / BirdFlightSeconds, 0.0f, 1.0f);
                               if (auto* rect = bird.GetComponent<engine::RectTransform>())
                                   rect->SetAnchoredPosition(perch + Vector2(420.0f * std::sin(half), 90.0f * (1.0f - std::cos(2.0f * half))));
                           })),
                       "BirdFlight");
    auto* bird = node.Add<BirdClickFly>();
    bird->flyAnimation = animation;
    bird->svgAnimator = art;
    bird->flyAnimaClipName = "Bird_Fly";
    bird->idleAnimaClipName = "Bird_Idle";
    engine::Ref<BirdClickFly> target(bird);
    button->onClick().AddListener(engine::Delegate<void()>([target] {
        if (target) target->onTap(Core::TapInfo{});
    }));
}

void PlaceCrab(const UINode& canvas, const UINode& landscape) {
    landscape.Child("Beach").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Pivot({0.0f, 0.0f}).Position({-60.0f, -40.0f}).Size({640.0f, 230.0f})
        .AddImage(Color(0.98f, 0.88f, 0.62f, 1.0f), Common::Popup::QLPopupTemplates::CardPicture)
        ->SetRaycastTarget(false);
    UINode node = canvas.Child("Crab").Position({-800.0f, -440.0f}).Size({144.0f, 99.0f});
    auto* button = TapTarget(node);
    Art(node.gameObject()->transform(), "Art", "CrabRunFrames/CrabRun_0", {"CrabPanic", "CrabRun"}, 0.9f, MainHubLandscape::DecorationSortingOrder);
    auto* crab = node.Add<EasterEggCrab>();
    // Along the beach and back: run, jump over, run home.
    struct Point {
        Vector2 at;
        EasterEggCrab::MoveType move;
    };
    constexpr Point Path[] = {{{-680.0f, -460.0f}, EasterEggCrab::MoveType::Run},
                              {{-880.0f, -470.0f}, EasterEggCrab::MoveType::Jump},
                              {{-800.0f, -440.0f}, EasterEggCrab::MoveType::Run}};
    int index = 0;
    for (const Point& point : Path) {
        auto* mark = canvas.Child("CrabWayPoint" + std::to_string(++index)).Position(point.at).gameObject();
        crab->WayPointList.push_back({mark->transform(), point.move, 1.0f});
    }
    engine::Ref<EasterEggCrab> target(crab);
    button->onClick().AddListener(engine::Delegate<void()>([target] {
        if (target) target->Play();
    }));
}

void PlaceTrain(const UINode& canvas, MainModule* mainModule) {
    // On the meadow between the lesson entry and the bottom row, where no button ever stands.
    UINode node = canvas.Child("Train").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({TrainAt.x, TrainAt.y}).Size({320.0f, 160.0f});
    auto* body = Art(node.gameObject()->transform(), "Art", "Train_IdleFrames/Train_Idle_0", {"Train_Idle", "Train_Start"}, TrainSize,
                     MainHubLandscape::DecorationSortingOrder);
    body->playOnStart = true;
    auto* eye = Art(node.gameObject()->transform(), "Eye", "Train_Idle_EyeFrames/Train_Idle_Eye_0",
                    {"Train_Idle_Eye", "Train_Idle_TobrikBlink", "Train_Idle_NuboBlink"}, TrainSize, MainHubLandscape::DecorationSortingOrder + 1);
    auto* train = node.Add<Train>();
    train->train = body;
    train->eye = eye;
    if (mainModule) mainModule->train = train;
}

}  // namespace

void MainHubLandscape::Place(engine::Camera* camera, const UINode& canvas, MainModule* mainModule) {
    if (camera) {
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(SkyColor);
        // The app-wide screens' cameras look at the origin and draw whatever art lies there;
        // away from it, only the hub's camera (and the canvas it carries) sees the hub's art.
        camera->transform()->SetPosition(OffStage);
    }
    canvas.Child("Sky").Stretch().AddImage(Color(SkyColor.r, SkyColor.g, SkyColor.b, 0.0f));
    PlaceClouds(canvas);
    // The landscape draws as a canvas of its own, between the clouds and the decorations.
    const UINode landscape = canvas.Child("Landscape").Stretch();
    auto* landscapeCanvas = landscape.Add<engine::ui::Canvas>();
    landscapeCanvas->SetOverrideSorting(true);
    landscapeCanvas->SetSortingOrder(LandscapeSortingOrder);
    landscape.Child("Hills").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size({0.0f, 520.0f})
        .AddImage(Color(0.6f, 0.82f, 0.5f, 1.0f), Common::Popup::QLPopupTemplates::CardPicture)
        ->SetRaycastTarget(false);
    landscape.Child("Meadow").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size({0.0f, 300.0f})
        .AddImage(Color(0.45f, 0.72f, 0.38f, 1.0f))
        ->SetRaycastTarget(false);
    PlaceCrab(canvas, landscape);
    PlaceBird(canvas);
    PlaceTrain(canvas, mainModule);
}

}  // namespace TB::QL::MainHub
