#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace TB::GameSettings {

// One entry of the settings screen: its title, an optional icon (a sprite of the built-in
// resources, loaded while the entry shows) and its button. The base of every entry; host code's
// plain buttons are this alone.
class TBGameSettingsButton : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBGameSettingsButton";

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Button> button;

    virtual void Initialize();
    virtual void AddOnClickListener(std::function<void()> action);
    // The title, and the icon's path (blank: no icon).
    void SetVisuals(const std::string& title, const std::string& pathInResources);
    const std::string& PathInResources() const { return pathInResources; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string pathInResources;
};

}  // namespace TB::GameSettings
