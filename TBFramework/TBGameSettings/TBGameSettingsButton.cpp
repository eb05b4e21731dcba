/*
 * Shows one settings entry and keeps its icon's sprite set only while the entry is enabled.
 * SetVisuals remembers the path, OnEnable looks the sprite up and sets it, and OnDisable clears
 * the image but keeps the path for the next enable. Unless the button was assigned beforehand,
 * Initialize must run before AddOnClickListener, which silently drops the action when there is no
 * button.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsButton.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::GameSettings {

void TBGameSettingsButton::Initialize() {
    if (!button) button = GetComponentInChildren<engine::ui::Button>(true);
}

void TBGameSettingsButton::AddOnClickListener(std::function<void()> action) {
    if (button && action) button->onClick().AddListener(engine::Delegate<void()>(this, std::move(action)));
}

void TBGameSettingsButton::SetVisuals(const std::string& title, const std::string& path) {
    if (titleText) titleText->SetText(title);
    const bool blank = path.find_first_not_of(" \t\r\n") == std::string::npos;
    pathInResources = blank ? std::string() : path;
    if (iconImage) iconImage->gameObject()->SetActive(!blank);
    // An entry that is already active gets no new enable callback, so the icon is loaded here; an
    // inactive one waits for its own.
    if (!blank && gameObject()->activeInHierarchy()) OnEnable();
}

void TBGameSettingsButton::OnEnable() {
    if (pathInResources.empty() || !iconImage) return;
    if (!engine::TextureCache::Find(pathInResources)) {
        iconImage->gameObject()->SetActive(false);
        Base::TBLogger::LogError(ClassName, "Path (" + pathInResources + ") doesn't have any asset");
        return;
    }
    iconImage->gameObject()->SetActive(true);
    iconImage->SetSprite(pathInResources);
}

void TBGameSettingsButton::OnDisable() {
    if (!pathInResources.empty() && iconImage) iconImage->SetSprite("");
}

}  // namespace TB::GameSettings
