/*
 * Spawns candies one by one from a coroutine and lets tweens carry each one down, spin it and
 * destroy it at the end of its fall. DoSplashTime starts the coroutine and returns a time computed
 * from the settings, without waiting for anything. The measured screen size and the picture index
 * persist between splashes.
 */
#include "app/lesson/practice/CandySplasher.h"

#include <cmath>
#include <memory>

#include "app/utils/MathTools.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/vector/VectorGraphicCache.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

// With the defaults this gives 3.0 + 0.3 * 20 = 9 seconds. The last candy starts after 19
// intervals, at about 5.7 s, and lands by about 8.7 s, so the result covers the slowest fall.
float CandySplasher::DoSplashTime() {
    StartCoroutine(PlaySplashAnimation());
    return MoveTimeMinMax.y + SplashInterval * static_cast<float>(ObjectNum);
}

// Without randomSelect the pictures go round in list order, 0, 1, 2, 0 for three of them, and the
// next splash carries on where this one stopped. An empty list gives null, and the candy is then
// made without a picture.
const engine::AssetRef* CandySplasher::PickPicture() {
    if (CandyAssetList.empty()) return nullptr;
    const int count = static_cast<int>(CandyAssetList.size());
    const int index = randomSelect ? engine::Random::Range(0, count) : _assetIndex++ % count;
    return &CandyAssetList[static_cast<std::size_t>(index)];
}

engine::Routine CandySplasher::PlaySplashAnimation() {
    _isRunning = true;
    // Measured only while the size is still near zero, then reused. The offset from camera centre
    // to viewport corner is half the view, hence the doubling: a right edge 9 units away gives a
    // width of 18.
    if (_screenSize.magnitude() < 0.1f) {
        if (const auto* camera = engine::Camera::main()) {
            const engine::Vector3 at = camera->transform()->position();
            const engine::Vector3 corner = camera->ViewportToWorldPoint({1, 1, std::fabs(at.z)});
            _screenSize = {2 * (corner.x - at.x), 2 * (corner.y - at.y)};
        }
    }
    const std::vector<int> order = TB::QL::Utils::MathTools::Shuffle(std::max(ObjectNum, 0));
    const auto lerp = [](engine::Vector2 range, float t) { return range.x + (range.y - range.x) * t; };
    const auto uniform = [](engine::Vector2 range) { return engine::Random::Range(range.x, range.y); };
    for (int i = 0; i < ObjectNum; ++i) {
        const engine::AssetRef* picture = PickPicture();
        auto* candy = engine::GameObject::Create(picture ? picture->path : "Candy");
        auto* renderer = candy->AddComponent<engine::vector::VectorRenderer>();
        if (picture) renderer->SetVectorGraphics(engine::vector::VectorGraphicCache::Find(picture->path));
        renderer->SetSortingOrder(order[static_cast<std::size_t>(i)]);
        candy->transform()->SetParent(transform(), false);
        candy->transform()->SetLocalPosition({engine::Random::Range(-_screenSize.x / 2, _screenSize.x / 2), 0, 0});
        // One t links the properties when the flags are set: at the default ranges, t = 0.5 gives
        // scale 1.9, a 2 s fall and 630 degrees of spin. Without a flag, that property gets its
        // own random draw.
        const float t = engine::Random::Range(0.0f, 1.0f);
        candy->transform()->SetLocalScale(engine::Vector3::one() * lerp(ScaleMinMax, t));
        const float duration = PositiveCorrelationScale2MoveTime ? lerp(MoveTimeMinMax, t) : uniform(MoveTimeMinMax);
        const float spin = PositiveCorrelationScale2Rotate ? lerp(RotateMinMax, t) : uniform(RotateMinMax);
        engine::Ref<engine::GameObject> made(candy);
        TB::QL::Utils::TweenerDestroyHelper::Record(candy, tween::MoveY(candy->transform(), -_screenSize.y, duration), [made] {
            if (made) engine::Destroy(made.get());
        });
        TB::QL::Utils::TweenerDestroyHelper::Record(
            candy, tween::LocalRotate(candy->transform(), candy->transform()->localEulerAngles() + engine::Vector3(0, 0, spin), duration,
                                      tween::RotateMode::FastBeyond360));
        co_await engine::WaitForSeconds(SplashInterval);
    }
    // This marks the end of spawning, one interval after the last candy; candies may still be
    // falling when IsRunning turns false.
    _isRunning = false;
}
