/*
 * Runs a countdown that ends by destroying its own object. StartCountDown loads the template by
 * the path RegisterTemplate files it under, instantiates it and starts the CountDown coroutine on
 * the holder at its root. The coroutine walks the visuals in list order and stores every shrink
 * tween, which OnDestroy kills.
 */
#include "TBFramework/common/Timers/CountDownHolder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Utils {

CountDownHolder* CountDownHolder::StartCountDown(std::function<void()> callback) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(_path);
    if (!prefab) {
        engine::Debug::LogError(std::string("CountDownHolder: the template ") + _path + " is missing; no countdown.");
        return nullptr;
    }
    engine::GameObject* root = prefab->Instantiate();
    auto* holder = root->GetComponent<CountDownHolder>();
    if (!holder) {
        engine::Debug::LogError(std::string("CountDownHolder: the template ") + _path +
                                " has no CountDownHolder on its root; no countdown.");
        engine::Destroy(root);
        return nullptr;
    }
    holder->StartCoroutine(holder->CountDown(std::move(callback)));
    return holder;
}

engine::Routine CountDownHolder::CountDown(std::function<void()> callback) {
    // All visuals are hidden before the first wait; otherwise the later ones would show together
    // with the first.
    for (const auto& visual : countDownVisuals)
        if (auto* transform = visual.get()) transform->SetLocalScale(engine::Vector3::zero());
    for (const auto& visual : countDownVisuals) {
        if (auto* transform = visual.get()) transform->SetLocalScale(engine::Vector3::one());
        co_await engine::WaitForSeconds(ShowSeconds);
        // The transform is fetched again because it may have gone during the wait. A missing
        // visual is skipped but its waits still run, so the total time stays the same.
        if (auto* transform = visual.get())
            _tweeners.push_back(tween::Scale(transform, 0.0f, ShrinkSeconds).SetEase(tween::Ease::InQuint));
        // Shorter than the shrink, so steps overlap: the first visual shrinks from 0.5 to 0.9 s
        // and the second appears at 0.8 s.
        co_await engine::WaitForSeconds(NextAfterShrinkStartSeconds);
    }
    // With three visuals this runs at 2.4 s, 0.1 s before the last shrink would finish; an empty
    // list gets here without waiting.
    if (callback) callback();
    engine::Destroy(gameObject());
}

void CountDownHolder::OnDestroy() {
    for (const auto& shrink : _tweeners) shrink.Kill(false);
    _tweeners.clear();
}

engine::GameObject* CountDownHolder::BuildTemplate(engine::Transform* parent) {
    using engine::ui::UIBuilder;
    using engine::ui::UINode;
    UINode canvas = UIBuilder::CreateCanvas("CountDownHolder", parent, nullptr, {1920.0f, 1080.0f}, 0.5f);
    auto* holder = canvas.Add<CountDownHolder>();
    for (const char* number : {"3", "2", "1"}) {
        UINode visual = canvas.Child(number).Size({400.0f, 400.0f});
        visual.AddText(number, 240);
        holder->countDownVisuals.emplace_back(visual.rectTransform());
    }
    return canvas.gameObject();
}

void CountDownHolder::RegisterTemplate() { engine::Resources::RegisterPrefab(_path, &BuildTemplate); }

}  // namespace TB::QL::Utils
