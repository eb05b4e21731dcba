#pragma once

#include <array>
#include <vector>

#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::CharacterLibrary {

// The library's character card: pinyin, the character, and for a learnt character its
// proficiency bar, which can animate a practice game's change. Main thread only.
class OverlayCard : public engine::Behaviour {
public:
    static constexpr float MaxProficiency = 900.0f;

    engine::Ref<engine::ui::Text> pinyinText;
    engine::Ref<engine::ui::Text> characterText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Image> card;
    std::array<engine::Color, 6> cardAssets{};
    // Right offset of the fill at proficiency 0 (x) and 900 (y).
    engine::Vector2 progressWidthRange;
    engine::Ref<engine::Transform> progressBar;
    engine::Ref<engine::RectTransform> progressImage;
    // From 300 up in steps of 100; at least 6.
    std::vector<engine::Color> colors;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::ui::Image> addScore;
    engine::Ref<engine::ui::Image> minusScore;
    std::vector<engine::Ref<Utils::EffectPlayer>> effects;
    // The card's own button: a tap plays the pronunciation.
    engine::Ref<engine::ui::Button> cardButton;

    void UpdateVisual(const Character* character, int proficiency, CharacterGrid::Type type, int practiceResult);
    void UpdateProficiencyVisual(float proficiency);
    engine::Color GetColorByProficiency(float proficiency) const;
    void ShowScoreChangeEffect(int proficiency, int offset);
    void PlayConfettiEffect();
    void Reset();
    const Character* CurrentCharacter() const { return _character; }
    // The bar's value as last drawn.
    float ShownProficiency() const { return _shownProficiency; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRenderFlow(int proficiency, int offset);
    void PlayPronunciation();

    const Character* _character = nullptr;
    float _shownProficiency = 0.0f;
    tween::TweenHandle _processBarTweener;
    tween::TweenHandle _proficiencyTweener;
    engine::Coroutine _renderFlow;
};

}  // namespace TB::QL::CharacterLibrary
