#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsAnalytics.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLanguageTextSnippet.h"
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace TB::GameSettings {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

const Color Ink(0.3f, 0.22f, 0.15f, 1.0f);

engine::ui::Text* Label(const UINode& node, const std::string& text, int size) {
    auto* label = node.AddText(text, size);
    label->SetColor(Ink);
    label->SetRaycastTarget(false);
    node.Add<TBGameSettingsLanguageTextSnippet>()->SetText(text);
    return label;
}

TBGameSettingsToggleButton* BuildSwitch(const UINode& list, const char* name, const char* title) {
    UINode row = list.Child(std::string(name) + "Row").Size({1100.0f, 150.0f});
    row.AddImage(Color(1.0f, 0.97f, 0.9f, 1.0f), "QLPopup/Button")->SetRaycastTarget(false);
    auto* element = row.Add<engine::ui::LayoutElement>();
    element->SetPreferredWidth(1100.0f);
    element->SetPreferredHeight(150.0f);
    auto* titleText = Label(row.Child("Title").Anchors({0.0f, 0.0f}, {0.55f, 1.0f}).Size({0.0f, 0.0f}), title, 52);
    UINode switchNode = row.Child(name).Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Position({-40.0f, 0.0f}).Size({360.0f, 100.0f});
    switchNode.AddImage(Color(0.85f, 0.85f, 0.85f, 1.0f));
    auto* button = switchNode.Add<engine::ui::Button>();
    UINode on = switchNode.Child("On").Anchors({0.0f, 0.0f}, {0.5f, 1.0f}).Size({-8.0f, -8.0f});
    auto* onBg = on.AddImage(Color::white());
    auto* onText = Label(on.Child("Text").Stretch(), "On", 44);
    UINode off = switchNode.Child("Off").Anchors({0.5f, 0.0f}, {1.0f, 1.0f}).Size({-8.0f, -8.0f});
    auto* offBg = off.AddImage(Color::white());
    auto* offText = Label(off.Child("Text").Stretch(), "Off", 44);
    onBg->SetRaycastTarget(false);
    offBg->SetRaycastTarget(false);
    auto* toggle = row.Add<TBGameSettingsToggleButton>();
    toggle->titleText = titleText;
    toggle->button = button;
    toggle->onBg = onBg;
    toggle->onText = onText;
    toggle->offBg = offBg;
    toggle->offText = offText;
    return toggle;
}

engine::GameObject* BuildTemplate(engine::Transform* parent, const char* name, Vector2 referenceResolution) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(name, parent);
    auto* cameraObject = engine::GameObject::Create("GameSettingsCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(TBGameSettingsOverlay::CameraDepth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, referenceResolution, 0.5f);
    UINode screen = canvas.Child("Screen").Stretch();
    screen.AddImage(Color(0.97f, 0.94f, 0.86f, 1.0f));
    Label(screen.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -110.0f}).Size({900.0f, 120.0f}), "Game settings", 64);

    UINode scrollNode = screen.Child("List").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Position({0.0f, -60.0f}).Size({1160.0f, 700.0f});
    auto* scroll = scrollNode.AddScrollView({1160.0f, 0.0f});
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    UINode list(scroll->content()->gameObject());
    auto* column = list.Add<engine::ui::VerticalLayoutGroup>();
    column->SetSpacing(40.0f);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    column->SetPadding(engine::ui::RectOffset{0, 0, 30, 30});
    auto* sfx = BuildSwitch(list, "SFXButton", "Sound effects");
    auto* music = BuildSwitch(list, "MusicButton", "Music");

    UINode close = screen.Child("CloseButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-110.0f, -110.0f}).Size({120.0f, 120.0f});
    auto* closeButton = close.AddButton("X", 64);
    close.Get<engine::ui::Image>()->SetColor(Color(0.15f, 0.5f, 0.25f, 1.0f));

    auto* overlay = root->AddComponent<TBGameSettingsOverlay>();
    overlay->_camera = cameraObject;
    overlay->closeButton = closeButton;
    overlay->sfxButton = sfx;
    overlay->musicButton = music;
    return root;
}

}  // namespace

void TBGameSettingsOverlay::RegisterTemplates() {
    engine::Resources::RegisterPrefab(LandscapeTemplateName,
                                      [](engine::Transform* parent) { return BuildTemplate(parent, LandscapeTemplateName, {1920.0f, 1080.0f}); });
    engine::Resources::RegisterPrefab(PortraitTemplateName,
                                      [](engine::Transform* parent) { return BuildTemplate(parent, PortraitTemplateName, {1080.0f, 1920.0f}); });
}

TBGameSettingsOverlay* TBGameSettingsOverlay::Create() {
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? PortraitTemplateName : LandscapeTemplateName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* overlay = object ? object->GetComponent<TBGameSettingsOverlay>() : nullptr;
    if (!overlay) {
        Base::TBLogger::LogError(CLASS_NAME, "The game settings' template is missing; their screen cannot show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    overlay->Initialize();
    return overlay;
}

void TBGameSettingsOverlay::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    for (auto* toggle : GetComponentsInChildren<TBGameSettingsToggleButton>(true)) toggle->Initialize();
    scrollRect = GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (closeButton) closeButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnCloseButtonTapped.Invoke(); }));
    if (sfxButton) sfxButton->AddOnClickListener([this] { OnSFXButtonToggled(); });
    if (musicButton) musicButton->AddOnClickListener([this] { OnMusicButtonToggled(); });
    Hide();
}

void TBGameSettingsOverlay::Show() { gameObject()->SetActive(true); }

void TBGameSettingsOverlay::Hide() {
    gameObject()->SetActive(false);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

bool TBGameSettingsOverlay::IsShowing() const { return gameObject()->activeSelf(); }

void TBGameSettingsOverlay::SetSFXAndMusicButtonState(bool sfxEnabled, bool musicEnabled) {
    if (sfxButton) sfxButton->SetToggledState(sfxEnabled);
    if (musicButton) musicButton->SetToggledState(musicEnabled);
}

void TBGameSettingsOverlay::OnSFXButtonToggled() {
    const bool on = sfxButton->IsToggledOn();
    TBGameSettingsAnalytics::SendGameSettingsSFXToggleEvent(on);
    OnCoreSettingToggled.Invoke(TBCoreGameSettingType::SFX, on);
}

void TBGameSettingsOverlay::OnMusicButtonToggled() {
    const bool on = musicButton->IsToggledOn();
    TBGameSettingsAnalytics::SendGameSettingsBGMToggleEvent(on);
    OnCoreSettingToggled.Invoke(TBCoreGameSettingType::Music, on);
}

void TBGameSettingsOverlay::Update() {
    if (IsShowing() && engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnCloseButtonTapped.Invoke();
}

}  // namespace TB::GameSettings
