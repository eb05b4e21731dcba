/*
 * Builds the shell's shared UI objects in code and registers each builder under a resource path,
 * so that loading the path as a prefab yields them. A builder creates its objects under the given
 * parent, adds the component that drives them where there is one, wires that component's
 * references and returns the root. The tap effect refers to its particles by path, which ties
 * those two registrations together.
 */
#include "app/shell/ShellUtilityTemplates.h"

#include "app/shell/AntiBlueRayController.h"
#include "app/shell/HintHelper.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/TapHintHelper.h"
#include "app/shell/UIOverlay.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

// Used both to register the particles and to load them for the effect, so the two cannot drift
// apart.
constexpr const char* HintParticlesPath = "Hint/HintTapParticles";

engine::GameObject* BuildScreenCover(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("ScreenCover", parent);
    // Same value as ScreenCover::DefaultCameraDepth, and below the eye shield's 200, so the
    // shield's tint also lies over the cover.
    const UIOverlay overlay = UIOverlay::Create(root->transform(), 100.0f);
    engine::Camera* camera = overlay.camera;
    UINode canvas = overlay.canvas;
    auto* background = canvas.Child("Background").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UINode cover = canvas.Child("Cover");
    cover.Stretch();
    UINode icon = cover.Child("LoadingIcon");
    icon.Position({0.0f, 60.0f}).Size({120.0f, 120.0f}).AddImage(Color::white(), "Utils/LoadingIcon");
    UINode coverText = cover.Child("Text");
    coverText.Position({0.0f, -80.0f}).Size({1200.0f, 100.0f}).AddText("", 44)->SetColor(Color::white());
    // A child of the canvas and not of the cover, so the message and the cover can be switched on
    // and off separately. It is created last, which puts it in front of its siblings.
    UINode message = canvas.Child("Message");
    message.Size({1400.0f, 200.0f}).AddImage(Color(1.0f, 1.0f, 1.0f, 0.95f), "Utils/MessageBanner");
    message.Child("Text").Stretch(20.0f).AddText("", 44)->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    // Only the message starts hidden; the cover and its background start active.
    message.Active(false);

    // The speed is not set here and keeps its default of -180 degrees per second, one full turn
    // every two seconds.
    auto* screenCover = root->AddComponent<ScreenCover>();
    screenCover->_camera = camera;
    screenCover->background = background;
    screenCover->cover = cover.gameObject();
    screenCover->loadingIcon = icon.rectTransform();
    screenCover->message = message.gameObject();
    return root;
}

engine::GameObject* BuildHintParticles(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("HintTapParticles", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    // Plays once for 1.2 seconds and does not repeat.
    particles->SetLoop(false);
    particles->SetDuration(1.2f);
    return go;
}

engine::GameObject* BuildHintEffect(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("HintTapEffect", parent);
    auto* effect = go->AddComponent<Utils::EffectPlayer>();
    // Loaded while the effect is being built, so the particles' path must be registered by then.
    effect->particlePrefab = engine::Resources::LoadPrefab(HintParticlesPath);
    return go;
}

engine::GameObject* BuildTapHint(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("GeneralTapHint", parent);
    // Sits on the root so that the hand's particles are sorted as one group with it.
    go->AddComponent<engine::SortingGroup>();
    auto* hand = engine::GameObject::Create("Hand", go->transform());
    hand->AddComponent<engine::ParticleSystem>();
    return go;
}

engine::GameObject* BuildEyeShield(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("AntiBlueRayController", parent);
    // Above every screen at all times: it draws its tint only.
    const UIOverlay shield = UIOverlay::Create(root->transform(), ShellUtilityTemplates::EyeShieldCameraDepth);
    UINode canvas = shield.canvas;
    UINode overlay = canvas.Child("YellowOverlay");
    // The overlay stretches over the whole screen; as a raycast target it would swallow the taps
    // meant for the screens below.
    overlay.Stretch().AddImage(Color(1.0f, 0.78f, 0.2f, 0.16f))->SetRaycastTarget(false);
    // The tint starts off, and the controller gets the overlay object to switch it.
    overlay.Active(false);
    root->AddComponent<AntiBlueRayController>()->_yellowOverlay = overlay.gameObject();
    return root;
}

}  // namespace

void ShellUtilityTemplates::Register() {
    engine::Resources::RegisterPrefab(ScreenCover::resourcePath, &BuildScreenCover);
    // Registered ahead of the effect that loads these particles by path.
    engine::Resources::RegisterPrefab(HintParticlesPath, &BuildHintParticles);
    engine::Resources::RegisterPrefab(HintHelper::EffectPath, &BuildHintEffect);
    engine::Resources::RegisterPrefab(TapHintHelper::HintPath, &BuildTapHint);
    engine::Resources::RegisterPrefab(AntiBlueRayController::TemplatePath, &BuildEyeShield);
}

}  // namespace TB::QL::Core
