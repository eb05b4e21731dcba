#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Modularized {

// A blank of a sentence page: a row of grid cells, one per character of the text it stands
// for, that take exactly one card. Main thread only.
class SentenceArea : public LessonAttachArea {
public:
    enum class ColorType { InVisible = 0, Gray = 1, Black = 2, Red = 3 };

    // One grid cell: a picture behind a text mesh child.
    engine::GameObject* visual = nullptr;
    Utils::EffectPlayer* effect = nullptr;
    std::vector<engine::GameObject*> visualList;
    std::string myText;

    void SetupText(const std::string& characterName, const std::string& text, SentencePracticeType type);
    void SetCharacterColor(ColorType color);
    const std::string& GetText() const { return myText; }
    // In the text's own units (UTF-16), as the layout counts.
    int GetGridCount() const;
    LessonDragItem* GetItem() const;

protected:
    void DoOnAttachLogic(LessonDragItem* item) override;

private:
    engine::Routine PlayWordLater(std::string word);

    ENGINE_DERIVED_FIELDS(LessonAttachArea, visual, effect)
};

}  // namespace TB::QL::Lesson::Modularized
