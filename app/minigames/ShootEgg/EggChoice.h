#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/DelayBehaviour.h"
#include "app/activities/SVGAnimator.h"
#include "app/minigames/ChoiceRenderer.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Color.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

// One egg of the egg game, carrying its choice's character on the shell. The right egg cracks
// at its first two hits and opens at the third, showing one of its surprises; a wrong egg breaks
// open empty at its first hit.
class EggChoice : public ChoiceRenderer {
public:
    static constexpr int MAX_BREAK_COUNT = 3;
    // From the third hit to the opened shell, and how long the surprise shows before the round ends.
    static constexpr float OpenDelay = 0.5f;
    static constexpr float SurpriseTime = 3.0f;

    bool canShot = true;
    std::vector<engine::Color> facadeColors;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<Utils::EffectPlayer> fx;
    engine::Ref<Core::SVGAnimator> eggHit;
    engine::Ref<Core::SVGAnimator> eggBreakFront;
    engine::Ref<Core::SVGAnimator> eggBreakBehind;
    std::vector<engine::Ref<Core::DelayBehaviour>> hidenObjectList;
    int breakCount = 0;
    engine::Color facadeColor = engine::Color::white();

    engine::Collider2D* Col() const { return col.get(); }
    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }

    void DoInit() override;
    void DoStart() override;
    void DoReload() override { Reset(); }
    void PlayWrong() override;

    void AddHit() { ++breakCount; }
    int CurHit() const { return breakCount; }
    bool IsMaxHit() const { return breakCount > MAX_BREAK_COUNT - 1; }
    void SetColor(int index);
    // Plays the crack of `hitCount`; from the third on the egg opens and `onBreakEnd` follows
    // the surprise. True when the egg opens.
    bool BreakEgg(int hitCount, std::function<void()> onBreakEnd);
    // The surprise shown when the egg opened; none before.
    Core::DelayBehaviour* ShownSurprise() const { return _shown.get(); }
    // The choice's character, for the log.
    std::string Name() const;

private:
    void Reset();
    void OpenShell();
    engine::Routine BreakRoutine(int hitCount, std::function<void()> onBreakEnd);

    engine::Ref<Core::DelayBehaviour> _shown;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, facadeColors, col, characterSVG, svgCharacterTextMesh, fx, eggHit, eggBreakFront, eggBreakBehind,
                          hidenObjectList)
};

}  // namespace TB::QL::Minigame
