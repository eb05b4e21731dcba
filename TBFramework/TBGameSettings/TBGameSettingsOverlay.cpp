#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsAnalytics.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLanguageTextSnippet.h"
#include "TBFramework/TBGameSettings/TBGameSettingsToggleButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::GameSettings {
namespace {

using engine::ui::UIBuilder;

template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

TBGameSettingsToggleButton* AttachSwitch(engine::GameObject* root, const std::string& name) {
    auto* rowTransform = root->transform()->Find("Canvas/Screen/List/Viewport/Content/" + name + "Row");
    if (!rowTransform) return nullptr;
    auto* row = rowTransform->gameObject();
    auto* toggle = row->AddComponent<TBGameSettingsToggleButton>();
    toggle->titleText = Part<engine::ui::Text>(row, "Title");
    toggle->button = Part<engine::ui::Button>(row, name);
    toggle->onBg = Part<engine::ui::Image>(row, name + "/On");
    toggle->onText = Part<engine::ui::Text>(row, name + "/On/Text");
    toggle->offBg = Part<engine::ui::Image>(row, name + "/Off");
    toggle->offText = Part<engine::ui::Text>(row, name + "/Off/Text");
    return toggle->button ? toggle : nullptr;
}

}  // namespace

TBGameSettingsOverlay* TBGameSettingsOverlay::Create() {
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? PortraitTemplateName : LandscapeTemplateName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* overlay = object ? Attach(object) : nullptr;
    if (!overlay) {
        Base::TBLogger::LogError(CLASS_NAME, "The game settings' template is missing or incomplete; their screen cannot show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    overlay->Initialize();
    return overlay;
}

TBGameSettingsOverlay* TBGameSettingsOverlay::Attach(engine::GameObject* root) {
    auto* camera = root->transform()->Find("GameSettingsCamera");
    auto* close = Part<engine::ui::Button>(root, "Canvas/Screen/CloseButton");
    auto* sfx = AttachSwitch(root, "SFXButton");
    auto* music = AttachSwitch(root, "MusicButton");
    if (!camera || !close || !sfx || !music) return nullptr;
    // The fixed labels read the module's texts in the device's language.
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
        if (text->gameObject()->transform()->parent() == close->transform()) continue;
        text->gameObject()->AddComponent<TBGameSettingsLanguageTextSnippet>()->SetText(text->text());
    }
    auto* overlay = root->AddComponent<TBGameSettingsOverlay>();
    overlay->_camera = camera->gameObject();
    overlay->closeButton = close;
    overlay->sfxButton = sfx;
    overlay->musicButton = music;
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
