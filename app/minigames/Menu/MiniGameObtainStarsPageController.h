#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/data/Character.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tween/Tween.h"

namespace TB::QL::Cards {

// The page after a game that celebrates the characters that reached a higher star level: the
// title bar drops in, the big star pops, the cards slide in and sparkle, and after a while the
// page calls back. Its skip button ends it early once the cards are in. One page at a time.
class MiniGameObtainStarsPageController : public engine::Behaviour {
public:
    static constexpr const char* _prefabPath = "MainHub/MiniGame/MiniGameObtainStarsPage";

    engine::Ref<engine::Transform> _characterLayoutGroup;
    engine::Ref<engine::ui::Button> _skipButton;
    engine::Ref<engine::RectTransform> _titleBar;
    float _titleBarStartOffset = 600.0f;
    engine::Ref<engine::Transform> _bigStar;
    engine::Ref<engine::GameObject> _svgImageAnimator;
    engine::Ref<engine::ui::Image> _mask;
    float _cardGroupStartOffset = 2200.0f;
    engine::Ref<Utils::EffectPlayer> _bigStarEffectPlayer;

    // Builds the page under `parent` (a canvas) for each character and its stars, in order, and
    // plays it; nothing when a page is on screen.
    static void Show(engine::Transform* parent, const std::vector<std::pair<const Character*, int>>& characters, std::function<void()> callback);
    static void Hide();
    static MiniGameObtainStarsPageController* Current();

protected:
    void OnDestroy() override;

private:
    static MiniGameObtainStarsPageController* Build(engine::Transform* parent);
    void Setup(const std::vector<std::pair<const Character*, int>>& characters);
    engine::Routine Perform();
    void End();
    void FadeMask(float alpha, float duration);
    void Scale(engine::Transform* target, float scale, float duration);

    engine::Vector2 _titleBarOriginalPosition;
    engine::Vector2 _cardGroupOriginalPosition;
    std::vector<tween::Tween> _tweeners;
    std::function<void()> _callback;
    bool _ended = false;

    ENGINE_FIELDS(_characterLayoutGroup, _skipButton, _titleBar, _titleBarStartOffset, _bigStar, _svgImageAnimator, _mask, _cardGroupStartOffset,
                  _bigStarEffectPlayer)
};

}  // namespace TB::QL::Cards
