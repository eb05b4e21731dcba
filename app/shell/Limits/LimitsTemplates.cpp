/*
 * Builds the object trees of the two limit overlays in code and creates one of each.
 * BuildTimeLimit and BuildFreezeTime take the camera, blocker and card from BuildOverlay, add text
 * and buttons, and hand the parts to the manager component, which later switches them on and off.
 * Register must run before CreatePersistentUI, since a path without a prefab creates nothing. Each
 * manager's Awake claims the static instance that CreatePersistentUI tests on a later call.
 */
#include "app/shell/Limits/LimitsTemplates.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color MaskColor(0.0f, 0.0f, 0.0f, 0.75f);
const Color CardColor = Color::white();  // the card picture's own cream
const Color TextColor(0.25f, 0.2f, 0.15f, 1.0f);

struct OverlayParts {
    engine::GameObject* camera;
    engine::GameObject* blocker;
    UINode window;
};

// A camera and canvas, a full-screen touch catcher and a card on it; all off until shown.
OverlayParts BuildOverlay(engine::GameObject* root, float depth) {
    engine::ui::UIBuilder::EnsureEventSystem();
    const UIOverlay overlay = UIOverlay::Create(root->transform(), depth);
    // The blocker is added to the canvas ahead of the window, so the card lies on the mask and its
    // buttons are not covered.
    UINode blocker = overlay.canvas.Child("TBInputBlocker");
    blocker.Stretch().AddImage(MaskColor);
    UINode window = overlay.canvas.Child("Window");
    window.Size({1200.0f, 700.0f}).AddImage(CardColor, Common::Popup::QLPopupTemplates::CardPicture);
    // The manager's ShowPopup turns these three on together and its HidePopup turns them off, so a
    // part left on here would be visible with no popup shown.
    overlay.camera->gameObject()->SetActive(false);
    blocker.Active(false);
    window.Active(false);
    return {overlay.camera->gameObject(), blocker.gameObject(), window};
}

engine::ui::Text* AddMessage(const UINode& window, const char* text) {
    UINode message = window.Child("Message");
    // The anchors stretch along the card's top edge, so the width is relative: 1200 - 120 leaves
    // 1080. The text area runs from 80 to 400 below the top.
    message.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -80.0f}).Size({-120.0f, 320.0f});
    auto* label = message.AddText(text, 46);
    label->SetColor(TextColor);
    return label;
}

engine::ui::Button* AddButton(const UINode& window, const char* name, const char* label, float x) {
    UINode node = window.Child(name);
    node.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({x, 110.0f}).Size({360.0f, 110.0f});
    auto* button = node.AddButton(label, 40);
    // AddButton comes first because it provides the Image that is dressed here.
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    face->SetColor(Common::Popup::QLPopupTemplates::ConfirmColor);
    return button;
}

engine::GameObject* BuildTimeLimit(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("TimeLimitManager", parent);
    // Inactive while the parts are assigned, because the manager's Awake adds click listeners only
    // to buttons that are already set.
    root->SetActive(false);
    OverlayParts parts = BuildOverlay(root, LimitsTemplates::TimeLimitCameraDepth);
    auto* manager = root->AddComponent<TimeLimitManager>();
    manager->TimeLimitCamera = parts.camera;
    manager->TBInputBlocker = parts.blocker;
    manager->TimeLimitWindow = parts.window.gameObject();
    // The label is kept because TimeLimitManager::ShowPopup rewrites its text with the current
    // limit; the rest overlay's message is fixed and needs no such reference.
    manager->warningText = AddMessage(parts.window, LimitsTemplates::WarningText);
    // Buttons 360 wide at -230 and 230 leave a gap of 460 - 360 = 100 between them.
    manager->continueButton = AddButton(parts.window, "ExtendButton", "延长时间", -230.0f);
    manager->settingButton = AddButton(parts.window, "SettingButton", "家长设置", 230.0f);
    manager->NoticeSoundPlayer = TBCommon::SoundPlayer::Create(engine::GameObject::Create("SoundPlayer", root->transform()),
                                                               {"Sounds/Lists/TimeLimitSounds"}, false);
    manager->NoticeVO = "QL_VO_TimeLimitNotice";
    root->SetActive(true);
    return root;
}

engine::GameObject* BuildFreezeTime(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("FreezeTimeManager", parent);
    root->SetActive(false);
    OverlayParts parts = BuildOverlay(root, LimitsTemplates::FreezeTimeCameraDepth);
    auto* manager = root->AddComponent<FreezeTimeManager>();
    manager->_freezeTimeCamera = parts.camera;
    manager->_TBInputBlocker = parts.blocker;
    manager->_freezeTimeWindow = parts.window.gameObject();
    AddMessage(parts.window, "现在是休息时间，休息一下眼睛吧！");
    manager->_unlockButton = AddButton(parts.window, "UnlockButton", "家长解锁", 0.0f);
    root->SetActive(true);
    return root;
}

void CreateOnce(const char* path, bool exists) {
    if (exists) return;
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) prefab->Instantiate();
}

}  // namespace

void LimitsTemplates::Register() {
    engine::Resources::RegisterPrefab(TimeLimitPath, &BuildTimeLimit);
    engine::Resources::RegisterPrefab(FreezeTimePath, &BuildFreezeTime);
}

void LimitsTemplates::CreatePersistentUI() {
    CreateOnce(TimeLimitPath, TimeLimitManager::Instance() != nullptr);
    CreateOnce(FreezeTimePath, FreezeTimeManager::Instance() != nullptr);
}

}  // namespace TB::QL::Core
