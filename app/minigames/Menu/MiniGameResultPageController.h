#pragma once

#include <functional>
#include <vector>

#include "app/data/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tween/Tween.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace TB::QL::Cards {

// The page after a game that lists the characters the child answered right and wrong: it slides
// in over a dimmed screen, stays, slides out and calls back; its skip button ends it early once
// the page is in. One page at a time.
class MiniGameResultPageController : public engine::Behaviour {
public:
    static constexpr int MaxCharacterCount = 10;
    static constexpr float PanelOffset = 1900.0f;
    static constexpr const char* ResultSound = "QLC_SFX_MiniGameResult";

    engine::Ref<engine::RectTransform> _correctRoot;
    engine::Ref<engine::RectTransform> _wrongRoot;
    engine::Ref<engine::Transform> _correctLayoutGroup;
    engine::Ref<engine::Transform> _wrongLayoutGroup;
    engine::Ref<engine::ui::Button> _skipButton;
    engine::Ref<engine::ui::Image> _mask;
    engine::Ref<engine::RectTransform> _visual;

    // Builds the page under `parent` (a canvas) and plays it; nothing when a page is on screen.
    static void Show(engine::Transform* parent, const std::vector<const Character*>& right, const std::vector<const Character*>& wrong,
                     std::function<void()> callback);
    static void Hide();
    static MiniGameResultPageController* Current();

protected:
    void OnDestroy() override;

private:
    static MiniGameResultPageController* Build(engine::Transform* parent);
    void Setup(const std::vector<const Character*>& right, const std::vector<const Character*>& wrong);
    engine::Routine Perform();
    void End();
    void FadeMask(float alpha, float duration);

    std::vector<tween::Tween> _tweeners;
    std::function<void()> _callback;
    bool _ended = false;

    ENGINE_FIELDS(_correctRoot, _wrongRoot, _correctLayoutGroup, _wrongLayoutGroup, _skipButton, _mask, _visual)
};

}  // namespace TB::QL::Cards
