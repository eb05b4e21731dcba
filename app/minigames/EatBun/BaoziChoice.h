#pragma once

#include <string>

#include "app/lesson/activities/LessonDragItem.h"
#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

// One bun of the steamer: it shows its choice's character and is dragged to the mouth. A bun
// the round gives no character stays hidden.
class BaoziChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<Lesson::LessonDragItem> DragItem;

    bool HasCharacter() const { return choiceData.Character != nullptr; }
    // The bun's character, "?" for none.
    std::string CharacterName() const;

    void SetData(const ChoiceData& data) override;
    void DoStart() override;
    void DoEnd() override;
    // Lets the bun be dragged, or not.
    void ToggleDrag(bool on);

private:
    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, svgCharacterTextMesh, DragItem)
};

}  // namespace TB::QL::Minigame
