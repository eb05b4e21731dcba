/*
 * Builds the loading overlay in code and registers the builder under the path that TBLoadingPopup
 * loads. One root carries the controller and a camera shared by two canvases, and each canvas adds
 * its background and spinner to the controller's lists. Registration has to come before the first
 * ShowPopup, which otherwise finds no template.
 */
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupTemplate.h"

#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupController.h"
#include "TBFramework/TBBase/LoadingPopup/UILoadingAnimation.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Base::Utilities {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Above the app's screens, below the generic popup's camera (98), so a popup shown while the
// overlay waits can still be answered.
constexpr float OverlayCameraDepth = 97.0f;

// The variant parameter refers to the controller's own canvas field and is filled in at the end.
void AddVariant(TBLoadingPopupController* controller, engine::GameObject* root, engine::Camera* camera,
                const char* name, Vector2 reference, engine::Ref<engine::GameObject>& variant) {
    UINode canvas = UIBuilder::CreateCanvas(name, root->transform(), camera, reference, 0.5f);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    UINode background = canvas.Child("Background").Stretch();
    background.AddImage(Color(0.0f, 0.0f, 0.0f, 0.5f));
    // Must be off here: with the background disabled the controller never touches it, so an active
    // one would dim the screen anyway.
    background.Active(false);

    UINode circle = canvas.Child("Circle").Size({160.0f, 160.0f});
    UINode group = circle.Child("CircleGroup").Stretch();
    // The spinner image takes no pointer input.
    group.AddImage(Color::white(), "TBLoadingPopup/Spinner")->SetRaycastTarget(false);
    auto* animation = circle.Add<UILoadingAnimation>();
    // Applied at each FixedUpdate, so the turning rate depends on the fixed time step as well as
    // on this value.
    animation->_speed = 6.0f;
    animation->_circleGroup = group.rectTransform();

    controller->_popupBackground.push_back(background.gameObject());
    controller->_popupCircle.push_back(circle.gameObject());
    variant = canvas.gameObject();
}

engine::GameObject* BuildOverlay(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(TBLoadingPopup::TBLoadingPopupResourcePath, parent);
    auto* controller = root->AddComponent<TBLoadingPopupController>();
    auto* camera = engine::GameObject::Create("OverlayCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth but not colour, so the app's picture stays visible behind the overlay.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(OverlayCameraDepth);
    AddVariant(controller, root, camera, "LandscapeCanvas", {1920.0f, 1080.0f}, controller->landscapeCanvas);
    AddVariant(controller, root, camera, "PortraitCanvas", {1080.0f, 1920.0f}, controller->portraitCanvas);
    return root;
}

}  // namespace

void TBLoadingPopupTemplate::Register() {
    engine::Resources::RegisterPrefab(TBLoadingPopup::TBLoadingPopupResourcePath, &BuildOverlay);
}

}  // namespace TB::Base::Utilities
