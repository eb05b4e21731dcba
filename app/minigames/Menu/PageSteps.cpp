/*
 * Gathers small helpers that work on state their callers own: the tween list, the ended flag, the
 * callback and the page node are passed in, and nothing is kept here.
 */
#include "app/minigames/Menu/PageSteps.h"

#include "app/shell/Popup/QLPopupTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards::PageSteps {

// The tween holds the raw image pointer, so the caller must run KillAll on the list before the
// image goes away.
void FadeAlpha(std::vector<tween::Tween>& tweeners, engine::ui::Image* image, float alpha, float duration) {
    tweeners.push_back(tween::ToAlpha([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); }, alpha, duration));
}

void KillAll(std::vector<tween::Tween>& tweeners) {
    for (auto& tweener : tweeners)
        if (tweener.IsActive()) tweener.Kill();
    tweeners.clear();
}

bool EndOnce(bool& ended, std::function<void()>& callback) {
    if (ended) return false;
    ended = true;
    // Flag and callback are settled before the call, so a callback that comes back in here gets
    // false and runs nothing twice.
    auto call = std::move(callback);
    callback = nullptr;
    if (call) call();
    return true;
}

engine::ui::Button* AddSkipButton(const engine::ui::UINode& page) {
    using Common::Popup::QLPopupTemplates;
    engine::ui::UINode skip = page.Child("SkipButton").Anchors({1.0f, 0.0f}, {1.0f, 0.0f}).Position({-190.0f, 110.0f}).Size({280.0f, 120.0f});
    auto* button = skip.AddButton("跳过", 56);
    auto* face = skip.Get<engine::ui::Image>();
    face->SetSprite(QLPopupTemplates::ButtonPicture);
    face->SetColor(QLPopupTemplates::ConfirmColor);
    QLPopupTemplates::ButtonLabel(button)->SetColor(engine::Color::white());
    button->SetInteractable(false);
    return button;
}

}  // namespace TB::QL::Cards::PageSteps
