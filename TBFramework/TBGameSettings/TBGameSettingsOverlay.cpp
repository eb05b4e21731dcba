/*
 * Builds the settings screen from a prefab, wires its buttons and turns what the user does into
 * events for the owner. Create picks the template, Attach finds the parts by child path and
 * Initialize adds the listeners and hides the screen. Entries added later by host code are
 * instantiated under the same list and kept by id in one dictionary, which the setters search. A
 * tap is first sent to analytics and then raised as an event; the setters only redraw. Closing is
 * also just an event, so the screen stays up until its owner calls Hide.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"

#include <string>
#include <type_traits>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsAnalytics.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLanguageTextSnippet.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsMultiOptionButton.h"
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

// Null covers both a missing child and a child without the component, so callers need one check.
// The path is relative to root, which must not be null.
template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The names follow a pattern: "SFXButton" is looked up in the row "SFXButtonRow", with its two
// looks at "SFXButton/On" and "SFXButton/Off". Only the row and the button are required; a missing
// title, background or label just leaves that reference null.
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

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// An entry's parts by child name: "Title", "Icon" and its button.
template <class T>
T* AttachEntry(engine::GameObject* entry) {
    auto* component = entry->AddComponent<T>();
    component->titleText = Part<engine::ui::Text>(entry, "Title");
    component->iconImage = Part<engine::ui::Image>(entry, "Icon");
    return component;
}

}  // namespace

TBGameSettingsOverlay* TBGameSettingsOverlay::Create() {
    // The comparison is strict, so a square screen takes the landscape template. 1080 wide by 1920
    // high gives portrait.
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? PortraitTemplateName : LandscapeTemplateName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* overlay = object ? Attach(object) : nullptr;
    if (!overlay) {
        Base::TBLogger::LogError(CLASS_NAME, "The game settings' template is missing or incomplete; their screen cannot show.");
        // When Attach refuses the template its instance already exists in the scene, so it has to
        // be destroyed here or it would stay behind without an owner.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    overlay->Initialize();
    return overlay;
}

// Needs the template's child paths exactly as written; renaming a child in the prefab makes this
// return null. The overlay component is added only once the camera, the close button and both
// switches have been found.
TBGameSettingsOverlay* TBGameSettingsOverlay::Attach(engine::GameObject* root) {
    auto* camera = root->transform()->Find("GameSettingsCamera");
    auto* close = Part<engine::ui::Button>(root, "Canvas/Screen/CloseButton");
    auto* sfx = AttachSwitch(root, "SFXButton");
    auto* music = AttachSwitch(root, "MusicButton");
    if (!camera || !close || !sfx || !music) return nullptr;
    // The fixed labels read the module's texts in the device's language.
    for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
        // The close button's own label keeps the template's text. This pass includes inactive
        // labels and runs before host code can add entries, so the titles host code passes in are
        // not localised by it.
        if (text->gameObject()->transform()->parent() == close->transform()) continue;
        text->gameObject()->AddComponent<TBGameSettingsLanguageTextSnippet>()->SetText(text->text());
    }
    auto* overlay = root->AddComponent<TBGameSettingsOverlay>();
    overlay->_camera = camera->gameObject();
    overlay->closeButton = close;
    overlay->sfxButton = sfx;
    overlay->musicButton = music;
    overlay->buttonParent = Child(root, "Canvas/Screen/List/Viewport/Content");
    return overlay;
}

// Call once per overlay, as Create does: a second call would add the close and switch listeners
// again, and one tap would then report twice. The switches are initialised before the listeners
// are added to them, and hiding comes last so that the screen starts closed.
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
    // A position of 1 is the top of the list, so the next Show does not open where the user last
    // scrolled.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

bool TBGameSettingsOverlay::IsShowing() const { return gameObject()->activeSelf(); }

void TBGameSettingsOverlay::SetSFXAndMusicButtonState(bool sfxEnabled, bool musicEnabled) {
    if (sfxButton) sfxButton->SetToggledState(sfxEnabled);
    if (musicButton) musicButton->SetToggledState(musicEnabled);
}

void TBGameSettingsOverlay::OnSFXButtonToggled() {
    // The state is read back from the switch, not passed with the click, so this handler relies on
    // the switch having flipped before it runs.
    const bool on = sfxButton->IsToggledOn();
    TBGameSettingsAnalytics::SendGameSettingsSFXToggleEvent(on);
    OnCoreSettingToggled.Invoke(TBCoreGameSettingType::SFX, on);
}

void TBGameSettingsOverlay::OnMusicButtonToggled() {
    const bool on = musicButton->IsToggledOn();
    TBGameSettingsAnalytics::SendGameSettingsBGMToggleEvent(on);
    OnCoreSettingToggled.Invoke(TBCoreGameSettingType::Music, on);
}

// The shared steps for the three kinds of entry: instantiate, find the parts, initialise, set
// title and icon, register. The state and the click listener are left to the caller, because they
// differ by kind.
template <class T>
T* TBGameSettingsOverlay::AddEntry(const char* templateName, const std::string& id, const std::string& title, const std::string& path) {
    const auto* prefab = engine::Resources::LoadPrefab(templateName);
    auto* entry = prefab && buttonParent ? prefab->Instantiate(buttonParent->transform()) : nullptr;
    // A missing template or list parent stops here, before the id is registered, so the same id
    // can be tried again.
    if (!entry) {
        TBGameSettingsLogger::LogError(CLASS_NAME, std::string("The entry template ") + templateName + " is missing; " + id + " is not added.");
        return nullptr;
    }
    entry->SetName(id);
    auto* component = AttachEntry<T>(entry);
    // The branch has to be chosen at compile time: the plain entry type has none of these members,
    // and an ordinary if would not compile for it.
    if constexpr (std::is_same_v<T, TBGameSettingsToggleButton>) {
        component->button = Part<engine::ui::Button>(entry, "Switch");
        component->onBg = Part<engine::ui::Image>(entry, "Switch/On");
        component->onText = Part<engine::ui::Text>(entry, "Switch/On/Text");
        component->offBg = Part<engine::ui::Image>(entry, "Switch/Off");
        component->offText = Part<engine::ui::Text>(entry, "Switch/Off/Text");
        // The switch's own labels read the module's texts, as the core switches' do.
        for (auto* label : {component->onText.get(), component->offText.get()}) {
            if (label) label->gameObject()->template AddComponent<TBGameSettingsLanguageTextSnippet>()->SetText(label->text());
        }
    } else if constexpr (std::is_same_v<T, TBGameSettingsMultiOptionButton>) {
        component->optionTemplate = Child(entry, "OptionTemplate");
        component->settingsContainer = Child(entry, "Options");
    }
    // Runs after the parts are assigned, because the base Initialize searches the children for a
    // button only when none is set. A plain entry depends on that search.
    component->Initialize();
    component->SetVisuals(title, path);
    // Callers have already refused an id that is in use. Without that check this assignment would
    // replace the earlier reference while its entry stayed visible in the list.
    customButtonsDict[id] = component;
    return component;
}

bool TBGameSettingsOverlay::AddCustomButton(const std::string& id, const std::string& title, const std::string& pathInResources) {
    // The dictionary is shared by all three kinds, so an id used for a switch is refused for a
    // plain button as well.
    if (customButtonsDict.contains(id)) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "A custom button with the id: " + id + " already exists.");
        return false;
    }
    auto* entry = AddEntry<TBGameSettingsButton>(NormalButtonTemplateName, id, title, pathInResources);
    if (!entry) return false;
    // The id is captured by copy, since the caller's string may be gone by the time of a tap.
    entry->AddOnClickListener([this, id] {
        TBGameSettingsAnalytics::SendCustomNormalButtonTapEvent(id);
        OnCustomSettingButtonTapped.Invoke(id);
    });
    return true;
}

bool TBGameSettingsOverlay::AddCustomToggleButton(const std::string& id, const std::string& title, const std::string& pathInResources, bool isOn) {
    if (customButtonsDict.contains(id)) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "A custom toggle button with the id: " + id + " already exists.");
        return false;
    }
    auto* entry = AddEntry<TBGameSettingsToggleButton>(ToggleButtonTemplateName, id, title, pathInResources);
    if (!entry) return false;
    // Set before the report listener is added, so the starting state is in place by the first tap.
    entry->SetToggledState(isOn);
    // After the switch's own flip, so the report carries the new state.
    entry->AddOnClickListener([this, id, entry] {
        const bool on = entry->IsToggledOn();
        TBGameSettingsAnalytics::SendCustomToggleButtonToggleEvent(id, on);
        OnCustomSettingToggled.Invoke(id, on);
    });
    return true;
}

bool TBGameSettingsOverlay::AddCustomMultiOptionToggle(const TBGameSettingsMutiOptionConfig* config) {
    // The null test comes first, so the settings are read only from a real config. An empty list
    // is refused because there would be no option to select.
    if (!config || config->Settings.empty()) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "A custom multi-option toggle doesn't have any data!");
        return false;
    }
    // Copied for the click listener, which outlives the call. The entry keeps its own copy of the
    // settings, so the config is not needed afterwards.
    const std::string id = config->Id;
    if (customButtonsDict.contains(id)) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "A custom multi-option toggle with the id: " + id + " already exists.");
        return false;
    }
    auto* entry = AddEntry<TBGameSettingsMultiOptionButton>(MultiOptionToggleTemplateName, id, config->Title, config->IconPathInResources);
    if (!entry) return false;
    entry->SetToggleData(config->Settings, config->DefaultSelectedSettingIndex);
    // With the settings Low, Medium and High, a tap on the third sends "High" to analytics and 2
    // to the event's listeners. Tapping the selected option again reports again.
    entry->AddOnClickListener([this, id, entry] {
        TBGameSettingsAnalytics::SendCustomMultiOptionToggleButtonToggleEvent(id, entry->CurrentSetting());
        OnCustomMultiOptionToggleToggled.Invoke(id, entry->CurrentButtonIndex());
    });
    return true;
}

TBGameSettingsButton* TBGameSettingsOverlay::CustomButton(const std::string& id) const {
    // A lookup with find leaves the dictionary unchanged for an unknown id, where indexing would
    // insert an empty entry and block that id from being added later.
    const auto it = customButtonsDict.find(id);
    return it == customButtonsDict.end() ? nullptr : it->second.get();
}

void TBGameSettingsOverlay::SetCustomToggleButtonState(const std::string& id, bool targetState) {
    auto* entry = CustomButton(id);
    if (!entry) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "No custom button with the id: " + id + " found.");
        return;
    }
    // Entries are stored by their base type, so the cast tells the kinds apart. The id of a plain
    // button or a multiple choice gives null here and is logged, not redrawn.
    auto* toggle = dynamic_cast<TBGameSettingsToggleButton*>(entry);
    if (!toggle) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "Button with the id: " + id + " is not a toggle button.");
        return;
    }
    toggle->SetToggledState(targetState);
}

void TBGameSettingsOverlay::SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex) {
    auto* entry = CustomButton(id);
    if (!entry) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "No custom multi-option toggle with the id: " + id + " found.");
        return;
    }
    auto* multi = dynamic_cast<TBGameSettingsMultiOptionButton*>(entry);
    if (!multi) {
        TBGameSettingsLogger::LogError(CLASS_NAME, "Button with the id: " + id + " is not a multi-option toggle.");
        return;
    }
    // The range check is in SetState: with three options an index of 3 is logged there and the
    // selection stays as it was.
    multi->SetState(buttonIndex);
}

void TBGameSettingsOverlay::Update() {
    // Releasing Escape raises the same event as the close button, so the owner handles both in one
    // way.
    if (IsShowing() && engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnCloseButtonTapped.Invoke();
}

}  // namespace TB::GameSettings
