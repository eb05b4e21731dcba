#pragma once

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Practise {

// The marker of a shaping box in the candy shaping game: the pinyin of the character whose pot
// goes there; tapped, it says the character. Main thread only.
class ShapingBox : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> textChar;
    engine::Ref<Core::TapChecker> tapChecker;
    int charID = 0;

    // The facade type is not used.
    void Initialize(int characterId, int facadeType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap(const Core::TapInfo& tap);

    ENGINE_FIELDS(textChar, tapChecker, charID)
};

}  // namespace TB::QL::Lesson::Practise
