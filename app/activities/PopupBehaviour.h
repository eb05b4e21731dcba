#pragma once

#include <functional>

#include "app/activities/TapInteractListener.h"
#include "app/utils/DelayInvoker.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Core {

// Pops an object up from flat (elastic, 1 s) and folds it away again (back ease, 0.5 s), in turn
// on each start; initialisation flattens it. The lesson intro and popup activity call Show and
// Hide directly.
class PopupBehaviour : public TapInteractListener {
public:
    using Callback = std::function<void()>;

    // Shown.
    bool Inverse() const { return inverse; }
    void Initialize() { DoInitialize(); }
    void Show(float delay, Callback callback = {});
    void Hide(float delay, Callback callback = {});
    void KillTween();

    void DoInitialize() override;

protected:
    void DoTapBehaviour() override;
    void OnDestroy() override { KillTween(); }

private:
    void TweenScale(const engine::Vector3& end, float delay, bool show, Callback callback);

    bool inverse = false;
    engine::Vector3 originalScale = engine::Vector3::one();
    engine::Vector3 hideScale;
    engine::Coroutine _delayed;

    ENGINE_DERIVED_FIELDS(TapInteractListener)
};

}  // namespace TB::QL::Core
