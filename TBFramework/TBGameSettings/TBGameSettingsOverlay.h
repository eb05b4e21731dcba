#pragma once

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

class TBGameSettingsToggleButton;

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

    engine::Event<TBCoreGameSettingType, bool> OnCoreSettingToggled;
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

protected:
    void Update() override;

private:
    void OnSFXButtonToggled();
    void OnMusicButtonToggled();

    engine::Ref<engine::ui::ScrollRect> scrollRect;
};

}  // namespace TB::GameSettings
