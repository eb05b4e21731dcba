#pragma once

#include "app/activities/SVGCharacterCreator.h"
#include <vector>

#include "app/activities/TapInteractListener.h"
#include "app/lesson/ILessonSetup.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine::vector {
class VectorRenderer;
}

namespace TB::QL {
class Character;
}

namespace TB::QL::SVGCharacter {
class SVGCharacterCreator;
}

namespace TB::QL::Lesson {

// Flashes the lesson character from its strokes (fade in, hold, fade out while growing) and
// speaks it, or does one of the two, by its type.
class ShowCharacterBehaviour : public Core::TapInteractListener, public ILessonSetup {
public:
    enum class PlayType { Full = 0, NoVO = 1, OnlyVO = 2 };

    // Alpha over the flash.
    static const engine::AnimationCurve& Curve();

    int overrideCharacterID = -1;
    SVGCharacter::SVGCharacterCreator* SvgCharacter = nullptr;
    PlayType type = PlayType::Full;

    // The sector's character unless an override of 1 or more is set.
    void Setup(int characterID) override;
    void ForceSetup(int characterID) override;
    const Character* MyCharacter() const { return myCharacter; }
    float Duration() const { return duration; }

protected:
    void DoTapBehaviour() override;
    void OnDestroy() override;

private:
    void SetupCharacter(int characterID);
    void ApplyAlpha(float alpha);
    void ToggleVisuals(bool on);
    engine::Routine Fade();

    const Character* myCharacter = nullptr;
    std::vector<engine::vector::VectorRenderer*> renderers;
    engine::Vector3 originalScale = engine::Vector3::one();
    float duration = 1.3f;
    engine::Coroutine _fade;

    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, overrideCharacterID, SvgCharacter, type)
};

ENGINE_ENUM_NAMES(ShowCharacterBehaviour::PlayType, Full, NoVO, OnlyVO)

}  // namespace TB::QL::Lesson
