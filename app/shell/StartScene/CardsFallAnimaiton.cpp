/*
 * Drops a set of cards through the view and reports when the last one is down. Initialize makes
 * hidden copies of the template, and Play shows them and gives each a fall and a spin; it moves
 * only cards that Initialize has already made.
 */
#include "app/shell/StartScene/CardsFallAnimaiton.h"

#include <memory>

#include "app/shell/StartScene/StartSceneAnimationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::StartScene {

void CardsFallAnimaiton::Initialize() {
    if (!card || cardCount <= 0) return;
    // A repeated call replaces the old set, so cards do not pile up.
    for (auto* made : cards) engine::Destroy(made->gameObject());
    cards.clear();
    for (int i = 0; i < cardCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(card, transform());
        if (!_visualNames.empty()) {
            const auto& visual = _visualNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_visualNames.size())))];
            if (auto* text = copy->GetComponentInChildren<engine::ui::Text>()) text->SetText(visual);
        }
        copy->SetActive(false);
        cards.push_back(copy->transform());
    }
}

void CardsFallAnimaiton::Play(float startHeight, float fallDownHeight, std::function<void()> callback) {
    StartSceneAnimationHelper::OnAnimation().Invoke("CardsFall started");
    // Every card's completion handler is a separate closure, so the count and the callback are
    // shared between them through pointers.
    auto landed = std::make_shared<size_t>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    const size_t total = cards.size();
    const float unit = StartSceneAnimationHelper::UnitPixels;
    // Half the width of a view ten units high, less one unit at the side: at 1920x1080 that is
    // 8.89 - 1, so cards start between about -7.89 and 7.89.
    const float r = 5.0f / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width()) - 1.0f;
    for (auto* made : cards) {
        made->gameObject()->SetActive(true);
        made->SetLocalPosition({engine::Random::Range(-r, r) * unit, startHeight * unit, 0.0f});
        const float duration = engine::Random::Range(1.5f, 2.0f);
        const float delay = engine::Random::Range(0.0f, 1.0f);
        tween::LocalMoveY(made, fallDownHeight * unit, duration).SetDelay(delay).OnComplete([landed, done, total] {
            if (++*landed != total) return;
            StartSceneAnimationHelper::OnAnimation().Invoke("CardsFall ended");
            if (*done) std::exchange(*done, nullptr)();
        });
        // The spin has no delay but lasts longer: with a fall of 1.8 s after 0.5 s it runs 2.3 s
        // and ends with the landing.
        tween::LocalRotate(made, {0.0f, 0.0f, engine::Random::Range(800.0f, 1400.0f)}, duration + delay, tween::RotateMode::LocalAxisAdd);
    }
    // Without cards no tween completes, so the end is reported here.
    if (total == 0) {
        StartSceneAnimationHelper::OnAnimation().Invoke("CardsFall ended");
        if (*done) std::exchange(*done, nullptr)();
    }
}

void CardsFallAnimaiton::OnDestroy() {
    for (auto* made : cards) tween::Kill(made);
}

}  // namespace TB::QL::StartScene
