#include "app/minigames/Menu/PageSteps.h"

#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards::PageSteps {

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
    auto call = std::move(callback);
    callback = nullptr;
    if (call) call();
    return true;
}

}  // namespace TB::QL::Cards::PageSteps
