#pragma once

#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBGameSettings/TBCoreGameSettingType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace TB::GameSettings {

class TBGameSettingsButton;
class TBGameSettingsToggleButton;

// One multiple-choice entry host code adds: its options in display order and the one selected first.
struct TBGameSettingsMutiOptionConfig {
    std::string Id;
    std::string Title;
    std::string IconPathInResources;
    std::vector<std::string> Settings;
    int DefaultSelectedSettingIndex = 0;
};

// The game settings' screen: the sound-effects and music switches in a scrollable list, and a
// close button. It only shows state and reports what the user did; the module stores the
// switches. Made from the prefab file "TBGameSettingsOverlay_Landscape" or "_Portrait" (chosen
// once, when the module loads it), kept across scene loads, starts hidden. Main thread only.
class TBGameSettingsOverlay : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBGameSettingsOverlay";
    static constexpr const char* LandscapeTemplateName = "TBGameSettingsOverlay_Landscape";
    static constexpr const char* PortraitTemplateName = "TBGameSettingsOverlay_Portrait";
    static constexpr float CameraDepth = 82.0f;  // over the parents' center, under the gate and popups
    static constexpr const char* NormalButtonTemplateName = "TBGameSettingsButton";
    static constexpr const char* ToggleButtonTemplateName = "TBGameSettingsToggleButton";
    static constexpr const char* MultiOptionToggleTemplateName = "TBGameSettingsMultiOptionButton";

    engine::Event<TBCoreGameSettingType, bool> OnCoreSettingToggled;
    engine::Event<std::string, bool> OnCustomSettingToggled;
    engine::Event<std::string, int> OnCustomMultiOptionToggleToggled;
    engine::Event<std::string> OnCustomSettingButtonTapped;
    engine::Event<> OnCloseButtonTapped;

    // Template references.
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<TBGameSettingsToggleButton> sfxButton;
    engine::Ref<TBGameSettingsToggleButton> musicButton;

    // A new overlay for the orientation now, from its prefab file with its parts found by child
    // name, initialised; null (logged) without the file or a part.
    static TBGameSettingsOverlay* Create();
    static TBGameSettingsOverlay* Attach(engine::GameObject* root);

    void Initialize();
    void Show();
    // Hides and scrolls the list back to its top.
    void Hide();
    bool IsShowing() const;
    // Redraws both switches without any report.
    void SetSFXAndMusicButtonState(bool sfxEnabled, bool musicEnabled);

    // Host code's entries, one per id across the kinds; a misuse is logged and changes nothing.
    // Each answers whether the entry was added.
    bool AddCustomButton(const std::string& id, const std::string& title, const std::string& pathInResources);
    bool AddCustomToggleButton(const std::string& id, const std::string& title, const std::string& pathInResources, bool isOn);
    bool AddCustomMultiOptionToggle(const TBGameSettingsMutiOptionConfig* config);
    // Redraw an added entry without any report.
    void SetCustomToggleButtonState(const std::string& id, bool targetState);
    void SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex);
    // The added entry with that id, or null.
    TBGameSettingsButton* CustomButton(const std::string& id) const;

protected:
    void Update() override;

private:
    void OnSFXButtonToggled();
    void OnMusicButtonToggled();

    // A new entry from its template under the list, its title and icon set; null (logged) without it.
    template <class T>
    T* AddEntry(const char* templateName, const std::string& id, const std::string& title, const std::string& path);

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> buttonParent;
    std::map<std::string, engine::Ref<TBGameSettingsButton>> customButtonsDict;
};

}  // namespace TB::GameSettings
