#pragma once

#include <vector>

#include "app/activities/UguiCharacterCard.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
class Transform;
}  // namespace engine

namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::Cards {

// The card of a character with its three stars. Each star's fill is moved up inside the star's
// mask, from `_zeroPercentPosition` (empty) to `_fullPercentPosition` (full); a proficiency
// fills the stars by the card's own bands (500, 750, 900). A change of proficiency is played
// star by star, 2 s each, with the hub's score sounds. Main thread only.
class QRCodeCharacterCard : public UguiCharacterCard {
public:
    static constexpr int StarNumber = 3;
    static constexpr float StarPerformanceDuration = 2.0f;
    static constexpr float StarSize = 110.0f;
    static constexpr const char* StarEffectPath = "MainHub/QRCode/StarFillEffect";

    std::vector<engine::Ref<engine::RectTransform>> _stars;
    std::vector<engine::Ref<engine::GameObject>> _starIncreaseAnimators;
    std::vector<engine::Ref<engine::GameObject>> _starDecreaseAnimators;
    std::vector<engine::Ref<Utils::EffectPlayer>> _starEffects;
    float _zeroPercentPosition = -StarSize;
    float _fullPercentPosition = 0.0f;

    // The star row under `parent`, centred on `at`, and the card on `parent`'s object.
    static QRCodeCharacterCard* Place(engine::Transform* parent, float y);
    // The burst a star gives when it becomes full.
    static engine::GameObject* BuildStarEffect(engine::Transform* parent);

    void RefreshVisual(const Character* character) override;
    void SetStar(int proficiency);
    static void GetStarCountAndFillAmount(int proficiency, int& starCount, float& fillAmount);
    // From the stars set last to those of `proficiency`; the stars set last stay recorded.
    void PlayStarPerformance(int proficiency);

    int StarCount() const { return _starCount; }
    float FillAmount() const { return _fillAmount; }
    // The fill's height in the star i (0 empty, 1 full), as it stands now.
    float StarFill(int index) const;

protected:
    void OnDestroy() override;

private:
    engine::Routine StarPerformance(int starCount, float fillAmount);
    float FillPosition(float fill) const { return _zeroPercentPosition + fill * (_fullPercentPosition - _zeroPercentPosition); }
    void SetStarPosition(int index, float y);
    void ToggleObject(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool on);

    int _starCount = 0;
    float _fillAmount = 0.0f;
    std::vector<tween::Tween> _tweeners;
};

}  // namespace TB::QL::Cards
