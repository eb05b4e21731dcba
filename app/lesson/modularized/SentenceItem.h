#pragma once

#include <functional>
#include <string>

#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

// A card of a sentence page: its characters in a row of glyph cells, or its pinyin. Picking up
// a pinyin card speaks it. Main thread only.
class SentenceItem : public LessonDragItem {
public:
    // One glyph cell with a text mesh child.
    engine::GameObject* character = nullptr;
    // A part with a text mesh child.
    engine::GameObject* pinyin = nullptr;

    void SetText(const std::string& text, SentencePracticeType type, float scale);
    void Show(float duration, float delay, std::function<void()> callback);
    void Hide();
    const std::string& Text() const { return _text; }
    SentencePracticeType MyType() const { return _myType; }

protected:
    void Drag_OnDragStart(TBCommon::TBDrag* drag) override;

private:
    SentencePracticeType _myType = SentencePracticeType::Character;
    std::string _text;

    ENGINE_DERIVED_FIELDS(LessonDragItem, character, pinyin)
};

}  // namespace TB::QL::Lesson::Modularized
