#pragma once

#include <functional>

#include "app/activities/SVGAnimator.h"
#include "app/minigames/UI/MiniGameProgressBar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Common {

// The mini-game scene's interface: the star bar and a result panel. One at a time is reachable
// through Instance, from its creation to its destruction.
class MainUI : public engine::Behaviour {
public:
    static MainUI* Instance();

    engine::Ref<Minigame::MiniGameProgressBar> TheMiniGameProgressBar;
    engine::Ref<engine::GameObject> TheMiniGameResult;
    engine::Ref<engine::GameObject> ResultStar1;
    engine::Ref<engine::GameObject> ResultStar2;
    engine::Ref<engine::GameObject> ResultStar3;
    engine::Ref<Core::SVGAnimator> StarAnimator1;
    engine::Ref<Core::SVGAnimator> StarAnimator2;
    engine::Ref<Core::SVGAnimator> StarAnimator3;

    void SetProgressBar(int fullStars, int totalStars, float nextShare);
    void HideProgressBar();
    // The score is not shown; the callback runs once, at the panel's close.
    void ShowMiniGameResult(float score, std::function<void()> callback);
    void OnMiniGameResultCloseBtnClick();
    void test() { ShowMiniGameResult(0.0f, {}); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _resultCallback;

    ENGINE_FIELDS(TheMiniGameProgressBar, TheMiniGameResult, ResultStar1, ResultStar2, ResultStar3, StarAnimator1, StarAnimator2,
                  StarAnimator3)
};

}  // namespace TB::QL::Common
